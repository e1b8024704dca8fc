// Threads that start beside the one starting them: the work runs and is waited for, the thread is
// not left tied to the processors it started on, and without a choice of processors it is a plain
// thread all the same.
#include "main/sidethread.h"

#include <QTest>
#include <atomic>

#if defined(__linux__)
#include <sched.h>
#endif

class TestSideThread : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workRunsAndIsWaitedFor() {
        std::atomic<int> runs{0};
        {
            SideThread thread([&runs] {
                QTest::qSleep(50);
                ++runs;
            });
            QVERIFY(thread.joinable());
        }
        // Gone out of scope: joined.
        QCOMPARE(runs.load(), 1);

        SideThread moved([&runs] { ++runs; });
        SideThread target = std::move(moved);
        QVERIFY(!moved.joinable());
        QVERIFY(target.joinable());
        target.join();
        QVERIFY(!target.joinable());
        QCOMPARE(runs.load(), 2);
    }

#if defined(__linux__)
    // Started on another processor, it may then run on every processor the program may use.
    void runsWhereverAllowedOnceStarted() {
        cpu_set_t allowed;
        QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        if (CPU_COUNT(&allowed) < 2)
            QSKIP("this test needs two processors");
        cpu_set_t seen;
        CPU_ZERO(&seen);
        SideThread thread([&seen] { sched_getaffinity(0, sizeof seen, &seen); });
        const bool aside = thread.startedAside();
        thread.join();
        QVERIFY(aside);
        QVERIFY(CPU_EQUAL(&seen, &allowed));
    }

    // A thread allowed one processor only has no other to start its side thread on.
    void oneProcessorGivesAPlainThread() {
        cpu_set_t before;
        QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
        int one = -1;
        for (int cpu = 0; cpu < CPU_SETSIZE && one < 0; ++cpu) {
            if (CPU_ISSET(cpu, &before))
                one = cpu;
        }
        QVERIFY(one >= 0);
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(one, &only);
        QCOMPARE(sched_setaffinity(0, sizeof only, &only), 0);
        bool ran = false;
        SideThread thread([&ran] { ran = true; });
        const bool aside = thread.startedAside();
        thread.join();
        sched_setaffinity(0, sizeof before, &before);
        QVERIFY(!aside);
        QVERIFY(ran);
    }
#endif
};

QTEST_GUILESS_MAIN(TestSideThread)
#include "tst_sidethread.moc"
