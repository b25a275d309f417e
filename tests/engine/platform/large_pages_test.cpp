#include "engine/platform/large_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Kibibytes of the program's code and of the heap that lie on large pages.
struct LargePageUse {
    long code = 0, heap = 0;
};

LargePageUse ReadUse() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::ifstream smaps("/proc/self/smaps");
    LargePageUse use;
    long* counted = nullptr;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's line starts with its address range; its figures follow on lines of their own.
        if (line.find('-') < line.find(' ')) {
            counted = line.ends_with("[heap]") ? &use.heap : line.ends_with(program) ? &use.code : nullptr;
        } else if (counted && (line.starts_with("FilePmdMapped:") || line.starts_with("AnonHugePages:"))) {
            *counted += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return use;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBlocksComeFromTheHeap = false;  // the sanitizer hands out blocks of its own
#else
constexpr bool kBlocksComeFromTheHeap = true;
#endif

bool SystemHasLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(setting, modes) && modes.find("[never]") == std::string::npos;
}

}  // namespace

TEST(LargePagesTest, HoldTheProgramsCodeAndAFilledHeap) {
    if (!SystemHasLargePages()) GTEST_SKIP() << "this system has no large pages";
    LargePages::HoldCode();
    // Small blocks come from the heap, which then reaches over several large pages.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 8192; ++i) blocks.emplace_back(std::make_unique<char[]>(2048))[0] = 1;
    LargePages::HoldHeap();

    const LargePageUse use = ReadUse();
    EXPECT_GE(use.code, 2048) << "the code is not laid out on large page boundaries";
    if (kBlocksComeFromTheHeap) {
        // Half of it at least: a large page that the system cannot find at the moment is left as it is.
        EXPECT_GE(use.heap, 4 * 2048);
    }
}
