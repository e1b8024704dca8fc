#pragma once

#include <cstddef>

// Start-up makes megabytes of small objects, and each new page of heap they land on costs a page
// fault; on a virtual machine a fault costs tens of microseconds. While the window's files are
// still loading, `grow` extends the main heap ahead by `bytes` and has the kernel make those pages
// present in one call, so that building the window finds them ready. Until `release`, the C
// library keeps that much free at the top of the heap when it trims; after it, the heap shrinks as
// usual and gives back what start-up did not use. Both do nothing where the C library or the
// kernel offers no such calls.
namespace HeapReserve {

// Answers how many bytes were made present.
std::size_t grow(std::size_t bytes);
void release();

} // namespace HeapReserve
