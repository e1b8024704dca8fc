#pragma once

#include <cstddef>
#include <memory>

// The heap the QML engine's loader thread starts with, made ready ahead of it. Until `release`,
// the C library keeps the room of the largest reserve free at the top of every heap when it trims;
// after it, the heaps shrink as usual and give back what start-up did not use. Nothing is done
// where the C library has no such heaps.
namespace HeapReserve {

void release();

// Gives the pages that the heaps hold free back to the system: the C library keeps them for the
// next allocations otherwise, and start-up frees much that nothing needs again (the loader's
// reserve, the heaps of threads that have ended, what the renderer set up with). Takes a fraction
// of a millisecond and locks each heap for its share of that.
void giveBackFreed();

// A thread's first allocation gives it a heap of its own (an arena), which then grows a page at a
// time: a system call and a page fault for each page. The QML engine's loader thread makes some
// megabytes that way in its first tens of milliseconds, all of them on the way to the first frame.
// An `ArenaReserve` grows such a heap ahead, on a thread of its own, makes its pages present one
// after the other, and keeps it until `handOver`, which ends that thread: the C library then gives
// the heap to the next thread that starts. Nothing is done where the C library has no such heaps.
class ArenaReserve {
public:
    explicit ArenaReserve(std::size_t bytes);
    ArenaReserve(const ArenaReserve&) = delete;
    ArenaReserve& operator=(const ArenaReserve&) = delete;
    // Hands over, if not done yet.
    ~ArenaReserve();

    // Stops making pages present, wherever that has got (what starts next must not wait for
    // it), and frees the heap for the next thread; answers how many bytes were made present.
    // Only what starts after it gets the heap.
    std::size_t handOver();

private:
    struct Filler;
    std::unique_ptr<Filler> m_filler;
};

} // namespace HeapReserve
