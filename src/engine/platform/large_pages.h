#pragma once

// Every frame on a busy host starts with cold caches and a cold address cache, so each distinct 4 KiB page that a
// frame touches costs a walk of the page tables on top of its cache lines. Code and the heap on 2 MiB pages need a
// few dozen walks instead of hundreds. Where the system cannot do it, these do nothing.
namespace engine::LargePages {

/// Puts the program's code on large pages. The link lays the code out on 2 MiB boundaries for this.
void HoldCode();
/// Gathers the heap, as far as it reaches now, onto large pages. Worth it after a load has filled it.
void HoldHeap();

}  // namespace engine::LargePages
