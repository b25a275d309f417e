#include "engine/platform/large_pages.h"

#include <link.h>
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace engine::LargePages {
namespace {

// Older headers lack it; an older system answers it with an error, which leaves the pages as they are.
#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;
#endif

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

/// Collapses the whole large pages that lie inside [start, end).
void Collapse(std::uintptr_t start, std::uintptr_t end) {
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1), last = end & ~(kLargePage - 1);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_COLLAPSE);
}

}  // namespace

void HoldCode() {
    // The first object that the loader lists is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* program, std::size_t, void*) {
            for (int i = 0; i < program->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = program->dlpi_phdr[i];
                const std::uintptr_t start = program->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) Collapse(start, start + segment.p_memsz);
            }
            return 1;
        },
        nullptr);
}

void HoldHeap() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with("[heap]")) continue;
        const std::size_t dash = line.find('-');
        Collapse(std::stoull(line.substr(0, dash), nullptr, 16), std::stoull(line.substr(dash + 1), nullptr, 16));
    }
}

}  // namespace engine::LargePages
