// The heap grown ahead of start-up: present once grown, kept through the frees of start-up, and
// handed back once released.
#include "main/heapreserve.h"

#include <QTest>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

char* heapEnd() {
    return static_cast<char*>(sbrk(0));
}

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

} // namespace
#endif

class TestHeapReserve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void grownHeapIsPresentAndGoesBackOnRelease() {
#if defined(__GLIBC__) && defined(__linux__)
        constexpr std::size_t reserve = 8 * 1024 * 1024;
        char* const before = heapEnd();
        const std::size_t grown = HeapReserve::grow(reserve);
        if (grown == 0)
            QSKIP("the heap cannot be grown ahead here (it needs the C library's own allocator and Linux 5.14)");
        char* const grownEnd = heapEnd();
        QVERIFY(grown >= reserve / 2);
        QVERIFY(grownEnd - before >= std::ptrdiff_t(grown));
        QVERIFY2(residentShare(grownEnd - grown, grownEnd) > 0.99, "the grown pages are present");

        // Start-up's blocks come and go without the heap giving the room back: a free of 64 kB
        // or more at the top is where the C library trims.
        const auto churn = [] {
            std::vector<void*> blocks;
            for (int i = 0; i < 200; ++i)
                blocks.push_back(std::malloc(4000));
            blocks.push_back(std::malloc(100 * 1024));
            for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
                std::free(*it);
        };
        churn();
        QVERIFY(heapEnd() >= grownEnd - 64 * 1024);

        HeapReserve::release();
        churn();
        QVERIFY2(heapEnd() < grownEnd - std::ptrdiff_t(reserve / 2), "the room goes back");
#else
        QCOMPARE(HeapReserve::grow(8 * 1024 * 1024), std::size_t(0));
        HeapReserve::release();
#endif
    }

    void unreasonableSizesAreRefused_data() {
        QTest::addColumn<qulonglong>("bytes");
        QTest::newRow("nothing") << qulonglong(0);
        QTest::newRow("over a gigabyte") << (qulonglong(1) << 31);
    }

    void unreasonableSizesAreRefused() {
        QFETCH(qulonglong, bytes);
        QCOMPARE(HeapReserve::grow(std::size_t(bytes)), std::size_t(0));
        HeapReserve::release();
    }
};

QTEST_GUILESS_MAIN(TestHeapReserve)
#include "tst_heapreserve.moc"
