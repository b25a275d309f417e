/*
 * Parses a content file when it is first asked for and shares the result from a map that a mutex
 * guards.
 */
#include "engine/content/documents.h"

#include <map>
#include <mutex>

#include "engine/content/files.h"

namespace engine::Documents {
namespace {

std::mutex mutex;
std::map<std::string, std::shared_ptr<const Data>, std::less<>> parsed;

std::shared_ptr<const Data> FindParsed(std::string_view path) {
    const std::lock_guard lock(mutex);
    const auto found = parsed.find(path);
    return found == parsed.end() ? nullptr : found->second;
}

}  // namespace

std::shared_ptr<const Data> Get(std::string_view path) {
    if (auto known = FindParsed(path)) return known;
    // Read and parsed without the lock, so threads can work on different files at once. If two
    // parse the same file, `emplace` keeps the first result and both callers get that one.
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw ContentError(path, 0, "cannot be read");
    auto document = std::make_shared<const Data>(Data::Parse(*text, path));
    const std::lock_guard lock(mutex);
    return parsed.emplace(path, std::move(document)).first->second;
}

bool Exists(std::string_view path) {
    return FindParsed(path) || Files::Exists(path);
}

void Forget() {
    const std::lock_guard lock(mutex);
    // Callers that still hold a document keep it through their shared pointer.
    parsed.clear();
}

}  // namespace engine::Documents
