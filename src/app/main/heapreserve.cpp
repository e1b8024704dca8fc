#include "heapreserve.h"

#include "sidethread.h"

#if defined(__GLIBC__) && defined(__linux__)
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <semaphore>
#include <system_error>
#include <sys/mman.h>
#include <thread>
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
constexpr std::size_t largestReserve = std::size_t(1) << 30;

// The room the C library is asked to keep free at the top of each heap: the largest reserve made
// since the last release. Set before a reserve is freed, so that the free does not give it back.
std::atomic<int> keptTopPad{usualTopPad};

bool keepTopPad(std::size_t bytes) {
    int kept = keptTopPad.load();
    while (int(bytes) > kept) {
        if (keptTopPad.compare_exchange_weak(kept, int(bytes)))
            return mallopt(M_TOP_PAD, int(bytes)) != 0;
    }
    return true;
}

std::size_t pageSize() {
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? std::size_t(page) : 0;
}

// Has the kernel make the whole pages inside [from, from + bytes) present.
std::size_t populate(char* from, std::size_t bytes) {
    const auto page = std::uintptr_t(pageSize());
    if (page == 0)
        return 0;
    const auto first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(from) + bytes) & ~(page - 1);
    if (end <= first)
        return 0;
    // An older kernel refuses; the pages then fault in as they are used, as they always did.
    if (madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) != 0)
        return 0;
    return end - first;
}

// `bytes` of the calling thread's heap, taken in blocks.
std::vector<char*> takeBlocks(std::size_t bytes) {
    std::vector<char*> blocks;
    blocks.reserve(bytes / blockSize + 1);
    for (std::size_t taken = 0; taken < bytes; taken += blockSize) {
        auto* block = static_cast<char*>(std::malloc(blockSize));
        if (!block)
            break;
        blocks.push_back(block);
    }
    return blocks;
}

// Frees the blocks from the last, so that they join the free top of the heap.
void freeBlocks(const std::vector<char*>& blocks) {
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
}

// Has the kernel make the pages the blocks span present, a slice at a time with `between` after
// each; answers how many bytes.
std::size_t populateBlocks(const std::vector<char*>& blocks, std::size_t bytes,
                           const std::function<void()>& between, std::size_t sliceBytes) {
    if (blocks.empty())
        return 0;
    const std::size_t slice = std::max(sliceBytes, blockSize);
    std::size_t made = 0;
    // A fresh heap hands out its blocks one after the other: one span covers them all.
    const auto [low, high] = std::minmax_element(blocks.begin(), blocks.end());
    const std::size_t span = std::size_t(*high - *low) + blockSize;
    if (span <= 2 * bytes) {
        // Slices that start at a page, so that no page lies across two of them.
        const std::size_t page = pageSize();
        if (page == 0)
            return 0;
        const auto start = reinterpret_cast<std::uintptr_t>(*low);
        const std::size_t lead = (page - start % page) % page;
        if (lead >= span)
            return 0;
        const std::size_t sliceInPages = (slice + page - 1) / page * page;
        for (std::size_t at = lead; at < span; at += sliceInPages) {
            made += populate(*low + at, std::min(sliceInPages, span - at));
            if (between)
                between();
        }
        return made;
    }
    std::size_t sinceBetween = 0;
    for (char* block : blocks) {
        made += populate(block, blockSize);
        sinceBetween += blockSize;
        if (between && sinceBetween >= slice) {
            between();
            sinceBetween = 0;
        }
    }
    return made;
}

// Writes to every page the blocks span, a page at a time, until `stop` is set; answers how many
// bytes were made present. Each page faults in on its own: one call for all of them would hold
// the process's address-space lock for milliseconds, and every mapping another thread makes
// meanwhile (the toolkit loading its libraries) would wait.
std::size_t touchBlocks(const std::vector<char*>& blocks, const std::atomic<bool>& stop) {
    const std::size_t page = pageSize();
    std::size_t made = 0;
    for (char* block : blocks) {
        if (page == 0 || stop.load(std::memory_order_relaxed))
            break;
        for (std::size_t at = 0; at < blockSize; at += page)
            *static_cast<volatile char*>(block + at) = 0;
        made += blockSize;
    }
    return made;
}

} // namespace

namespace HeapReserve {

std::size_t grow(std::size_t bytes, const std::function<void()>& between, std::size_t sliceBytes) {
    if (bytes == 0 || bytes > largestReserve || !keepTopPad(bytes))
        return 0;
    const std::vector<char*> blocks = takeBlocks(bytes);
    const std::size_t made = populateBlocks(blocks, bytes, between, sliceBytes);
    freeBlocks(blocks);
    return made;
}

void release() {
    keptTopPad.store(usualTopPad);
    mallopt(M_TOP_PAD, usualTopPad);
}

struct ArenaReserve::Filler {
    std::atomic<bool> stop{false};
    std::size_t made = 0;
    std::binary_semaphore mayEnd{0};
    SideThread thread;
};

ArenaReserve::ArenaReserve(std::size_t bytes) {
    if (bytes == 0 || bytes > largestReserve || !keepTopPad(bytes))
        return;
    m_filler = std::make_unique<Filler>();
    Filler* const filler = m_filler.get();
    try {
        // The thread's own heap; it stays the thread's until the thread ends.
        filler->thread = SideThread([filler, bytes] {
            const std::vector<char*> blocks = takeBlocks(bytes);
            filler->made = touchBlocks(blocks, filler->stop);
            freeBlocks(blocks);
            filler->mayEnd.acquire();
        });
    } catch (const std::system_error&) {
        m_filler.reset();
    }
}

ArenaReserve::~ArenaReserve() {
    handOver();
}

std::size_t ArenaReserve::handOver() {
    if (!m_filler)
        return 0;
    m_filler->stop = true;
    m_filler->mayEnd.release();
    m_filler->thread.join();
    const std::size_t made = m_filler->made;
    m_filler.reset();
    return made;
}

} // namespace HeapReserve

#else

namespace HeapReserve {

std::size_t grow(std::size_t, const std::function<void()>&, std::size_t) {
    return 0;
}

void release() {}

struct ArenaReserve::Filler {};

ArenaReserve::ArenaReserve(std::size_t) {}

ArenaReserve::~ArenaReserve() = default;

std::size_t ArenaReserve::handOver() {
    return 0;
}

} // namespace HeapReserve

#endif
