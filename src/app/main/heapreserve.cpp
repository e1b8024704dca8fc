#include "heapreserve.h"

#if defined(__GLIBC__) && defined(__linux__)
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif

namespace {

// The C library's own default for the free room it keeps at the top of the heap.
constexpr int usualTopPad = 128 * 1024;
// Below the size from which the library serves blocks from mappings of their own, so that these
// come from the heap and, freed again, join its free top.
constexpr std::size_t blockSize = 64 * 1024 - 64;

} // namespace

namespace HeapReserve {

std::size_t grow(std::size_t bytes) {
    if (bytes == 0 || bytes > std::size_t(1) << 30 || mallopt(M_TOP_PAD, int(bytes)) == 0)
        return 0;
    char* const before = static_cast<char*>(sbrk(0));
    std::vector<void*> blocks;
    blocks.reserve(bytes / blockSize + 1);
    for (std::size_t taken = 0; taken < bytes; taken += blockSize) {
        void* block = std::malloc(blockSize);
        if (!block)
            break;
        blocks.push_back(block);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    char* const after = static_cast<char*>(sbrk(0));
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    if (before == reinterpret_cast<char*>(-1) || after == reinterpret_cast<char*>(-1) || page == 0)
        return 0;
    char* const from =
        reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(before) + page - 1) & ~(page - 1));
    if (after <= from)
        return 0;
    // An older kernel refuses; the pages then fault in as they are used, as they always did.
    if (madvise(from, std::size_t(after - from), MADV_POPULATE_WRITE) != 0)
        return 0;
    return std::size_t(after - from);
}

void release() {
    mallopt(M_TOP_PAD, usualTopPad);
}

} // namespace HeapReserve

#else

namespace HeapReserve {

std::size_t grow(std::size_t) {
    return 0;
}

void release() {}

} // namespace HeapReserve

#endif
