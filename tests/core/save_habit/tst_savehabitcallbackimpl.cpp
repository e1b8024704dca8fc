// The editor's callbacks: ids come from the store's counters, each save is reported to analytics.

#include "domain/habitreminderidprovider.h"
#include "domain/repo.h"
#include "domain/storage.h"
#include "entity/habit.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "save_habit/savehabitcallbackimpl.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Exercises the save callbacks against an in-memory store and an analytics recorder, both replaced
// before each run. callbacks() builds a new object over those two on every call, so anything that
// carries over between calls has to sit in the store. One test seeds the counters and draws ids
// from them. The other saves a habit per data row and compares the whole list of reported events,
// then checks that the store was left without keys.
class TestSaveHabitCallbackImpl : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<StorageMap> m_storage;
    std::shared_ptr<AnalyticsRecorder> m_analytics;

    // Can be const because it only copies the shared pointers. The repo and the reminder id
    // provider get the same store, so two calls in a row continue one count.
    SaveHabitCallbackImpl callbacks() const {
        return SaveHabitCallbackImpl(std::make_shared<Repo>(m_storage),
                                     std::make_shared<HabitReminderIdProvider>(m_storage),
                                     m_analytics);
    }

private Q_SLOTS:
    void initTestCase() { RecordingLogger::install(); }

    // Qt Test runs this before every test function and before every data row, so no counter or
    // event leaks from one row into the next.
    void init() {
        m_storage = std::make_shared<StorageMap>();
        m_analytics = std::make_shared<AnalyticsRecorder>();
    }

    // Each issuer draws on its own counter in the store, and so does every new instance: the
    // callbacks keep nothing themselves.
    void idsComeFromTheirOwnCounters() {
        // The three start values lie far apart, so an id drawn from the wrong counter shows up at
        // once in the comparisons below.
        m_storage->setInt(StorageKeys::nextId, 7);
        m_storage->setInt(StorageKeys::nextFutureHabitId, 30);
        m_storage->setInt(StorageKeys::nextHabitReminderId, 500);

        QCOMPARE(callbacks().getNextHabitId(), 7);
        QCOMPARE(callbacks().getNextHabitId(), 8);
        QCOMPARE(callbacks().getNextFutureHabitId(), 30);
        QCOMPARE(callbacks().getNextHabitReminderId(), 500);
        QCOMPARE(callbacks().getNextHabitReminderId(), 501);
        QCOMPARE(callbacks().getNextFutureHabitId(), 31);
        // The store holds the next id to issue, not the last one issued: after 7 and 8 it reads 9.
        QCOMPARE(m_storage->getInt(StorageKeys::nextId), 9);
    }

    void onHabitSaved_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<AnalyticsParams>("parameters");

        const QList<HabitReminder> twoReminders{HabitReminderDaily(1, Time(8, 0)),
                                                HabitReminderAtDayOfPeriod(2, 3, Time(9, 30))};
        // Counts are reported as text with a "q_" prefix, so two reminders give q_2.
        // HabitPeriodSeveralInDays(5, 2) reads as days first, then times: "2 in 5 days".
        QTest::newRow("several in days")
            << Habit({.id = 3,
                      .name = u"Run"_s,
                      .period = HabitPeriodSeveralInDays(5, 2),
                      .stepsCount = 14,
                      .gradientIndex = 12,
                      .reminders = twoReminders})
            << AnalyticsParams{{u"remindersLength"_s, u"q_2"_s},
                               {u"period"_s, u"2 in 5 days"_s},
                               {u"gradientIndex"_s, u"q_12"_s},
                               {u"stepsCount"_s, u"q_14"_s}};
        // Leaving out .reminders gives an empty list, reported as q_0. The expected period text is
        // taken from toShortString(), so this row ties the report to that method without fixing
        // its wording.
        QTest::newRow("days of week, no reminders")
            << Habit({.id = 4,
                      .name = u"Swim"_s,
                      .period = HabitPeriodDaysOfWeek({1, 4}),
                      .stepsCount = 100,
                      .gradientIndex = 0})
            << AnalyticsParams{{u"remindersLength"_s, u"q_0"_s},
                               {u"period"_s, HabitPeriod(HabitPeriodDaysOfWeek({1, 4})).toShortString()},
                               {u"gradientIndex"_s, u"q_0"_s},
                               {u"stepsCount"_s, u"q_100"_s}};
        QTest::newRow("without period")
            << Habit({.id = 5, .name = u"Read"_s, .period = HabitPeriodNothing(), .stepsCount = 1,
                      .gradientIndex = 47})
            << AnalyticsParams{{u"remindersLength"_s, u"q_0"_s},
                               {u"period"_s, u"nth"_s},
                               {u"gradientIndex"_s, u"q_47"_s},
                               {u"stepsCount"_s, u"q_1"_s}};
    }

    void onHabitSaved() {
        QFETCH(Habit, habit);
        QFETCH(AnalyticsParams, parameters);

        callbacks().onHabitSaved(habit);

        // Comparing the full list also proves that one save makes exactly one event.
        QCOMPARE(m_analytics->events,
                 (QList<AnalyticsRecorder::Event>{{u"saveHabit"_s, parameters}}));
        // Saving reports and nothing else: no counter moves.
        QCOMPARE(m_storage->keys(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSaveHabitCallbackImpl)

#include "tst_savehabitcallbackimpl.moc"
