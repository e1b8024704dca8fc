#include "heapreserve.h"

#include "sidethread.h"

#if defined(__GLIBC__) && defined(__linux__)
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <semaphore>
#include <system_error>
#include <unistd.h>
#include <vector>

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

void release() {
    keptTopPad.store(usualTopPad);
    mallopt(M_TOP_PAD, usualTopPad);
}

void giveBackFreed() {
    malloc_trim(0);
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

void release() {}

void giveBackFreed() {}

struct ArenaReserve::Filler {};

ArenaReserve::ArenaReserve(std::size_t) {}

ArenaReserve::~ArenaReserve() = default;

std::size_t ArenaReserve::handOver() {
    return 0;
}

} // namespace HeapReserve

#endif
