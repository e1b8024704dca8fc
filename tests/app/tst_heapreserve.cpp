// The heap grown ahead of start-up and handed to the next thread that starts: what comes after
// lands on present pages. What the heaps hold free is given back on request.
#include "main/heapreserve.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The share of the pages in [from, to) that are resident.
double residentShare(char* from, char* to) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(from) & ~(page - 1));
    const std::size_t pages = std::size_t(to - start + page - 1) / page;
    if (pages == 0)
        return 0;
    std::vector<unsigned char> present(pages);
    if (mincore(start, pages * page, present.data()) != 0)
        return -1;
    std::size_t count = 0;
    for (unsigned char p : present)
        count += p & 1;
    return double(count) / double(pages);
}

// Takes `bytes` in blocks of the calling thread's heap and answers the share of their pages,
// past the page each block's header is written to, that were present before anything touched
// them.
double presentShareOfNewBlocks(std::size_t bytes) {
    constexpr std::size_t block = 64 * 1024 - 64;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    std::vector<char*> blocks;
    std::size_t pages = 0;
    double present = 0;
    for (std::size_t taken = 0; taken < bytes; taken += block) {
        auto* at = static_cast<char*>(std::malloc(block));
        if (!at)
            return -1;
        blocks.push_back(at);
        const double share = residentShare(at + page, at + block - page);
        const std::size_t inside = (block - 2 * page) / page;
        present += share * double(inside);
        pages += inside;
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
    return pages ? present / double(pages) : -1;
}

} // namespace
#endif

class TestHeapReserve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The loader thread's heap: made on a thread of its own, and the next thread to start gets it
    // with its pages present, however the reserving thread freed them.
    void nextThreadGetsThePresentHeap() {
#if defined(__GLIBC__) && defined(__linux__)
        constexpr std::size_t reserve = 6 * 1024 * 1024;
        HeapReserve::ArenaReserve arena(reserve);
        // Start-up hands the heap over a few milliseconds later, by when it is all present.
        QTest::qWait(300);
        const std::size_t made = arena.handOver();
        QVERIFY(made >= reserve * 3 / 4);
        QCOMPARE(arena.handOver(), std::size_t(0));

        double share = -1;
        std::thread([&share] { share = presentShareOfNewBlocks(reserve / 2); }).join();
        HeapReserve::release();
        QVERIFY2(share > 0.99, qPrintable(QString::number(share)));
#else
        HeapReserve::ArenaReserve arena(6 * 1024 * 1024);
        QCOMPARE(arena.handOver(), std::size_t(0));
#endif
    }

    // The hand-over does not wait for the pages: it stops wherever the filling has got, and the
    // heap is handed over all the same.
    void handOverStopsTheFilling() {
#if defined(__GLIBC__) && defined(__linux__)
        // Far more than the few milliseconds before a hand-over can make present.
        constexpr std::size_t reserve = 64 * 1024 * 1024;
        HeapReserve::ArenaReserve arena(reserve);
        const std::size_t made = arena.handOver();
        QVERIFY2(made < reserve / 2, qPrintable(QString::number(made)));
        double share = -1;
        std::thread([&share] { share = presentShareOfNewBlocks(1024 * 1024); }).join();
        HeapReserve::release();
        QVERIFY(share >= 0);
#endif
    }

    // Blocks freed below one still in use stay with the C library, present, until they are given
    // back; afterwards their pages are no longer resident, and the heap still serves them.
    void freedPagesAreGivenBack() {
#if defined(__GLIBC__) && defined(__linux__)
        constexpr std::size_t block = 64 * 1024 - 64;
        const auto page = std::size_t(sysconf(_SC_PAGESIZE));
        std::vector<char*> blocks;
        for (int i = 0; i < 64; ++i) {
            auto* at = static_cast<char*>(std::malloc(block));
            QVERIFY(at);
            std::memset(at, 1, block);
            blocks.push_back(at);
        }
        // Keeps the freed blocks from the top of the heap, which the library trims by itself.
        void* above = std::malloc(block);
        QVERIFY(above);
        std::sort(blocks.begin(), blocks.end());
        char* const from = blocks.front() + page;
        char* const to = blocks.back() + block - page;
        for (char* at : blocks)
            std::free(at);
        QVERIFY2(residentShare(from, to) > 0.9, "the library gave the pages back by itself");
        HeapReserve::giveBackFreed();
        QVERIFY(residentShare(from, to) < 0.1);
        auto* again = static_cast<char*>(std::malloc(block));
        QVERIFY(again);
        std::memset(again, 2, block);
        QCOMPARE(again[block - 1], char(2));
        std::free(again);
        std::free(above);
#else
        QSKIP("Only the GNU C library's heaps are given back.");
#endif
    }

    void unreasonableSizesAreRefused_data() {
        QTest::addColumn<qulonglong>("bytes");
        QTest::newRow("nothing") << qulonglong(0);
        QTest::newRow("over a gigabyte") << (qulonglong(1) << 31);
    }

    void unreasonableSizesAreRefused() {
        QFETCH(qulonglong, bytes);
        HeapReserve::ArenaReserve arena{std::size_t(bytes)};
        QCOMPARE(arena.handOver(), std::size_t(0));
        HeapReserve::release();
    }
};

QTEST_GUILESS_MAIN(TestHeapReserve)
#include "tst_heapreserve.moc"
