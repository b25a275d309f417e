/*
 * Passes each line to the listener or, while there is none, to standard error.
 */
#include "engine/base/log.h"

namespace engine::Log {
namespace {

std::function<void(LogLevel, std::string_view)> listener;

std::string_view Prefix(LogLevel level) {
    if (level == LogLevel::Info) return "";
    return level == LogLevel::Warning ? "warning: " : "error: ";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    // The listener gets the level and the bare text; the prefix is only for standard error.
    if (listener) return listener(level, text);
    std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
}

void Redirect(std::function<void(LogLevel, std::string_view)> sink) {
    listener = std::move(sink);
}

}  // namespace engine::Log
