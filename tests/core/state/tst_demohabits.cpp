// The sample habits of the density preview.
#include "domain/demohabits.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"

#include <QTest>

namespace {

// Copies a habit with its id set to 0, so that comparing two copies compares everything else. A
// field not listed here falls back to its default in both copies, and a difference in it would go
// unseen. The initialisers must keep the order in which HabitFields declares its members.
Habit withoutId(const Habit& h) {
    return Habit(HabitFields{.id = 0,
                             .name = h.name(),
                             .motivation = h.motivation(),
                             .penalty = h.penalty(),
                             .start = h.start(),
                             .progress = h.progress(),
                             .maxProgressFraction = h.maxProgressFraction(),
                             .period = h.period(),
                             .stepsCount = h.stepsCount(),
                             .gradientIndex = h.gradientIndex(),
                             .reminders = h.reminders(),
                             .letters = h.letters(),
                             .archived = h.archived()});
}

QList<qint64> ids(const QList<Habit>& habits) {
    QList<qint64> result;
    for (const Habit& h : habits)
        result.append(h.id());
    return result;
}

} // namespace

// Checks the sample habits in two ways: one sample is compared in full for each language, and two
// whole lists are compared with each other. The lists must match in all but their ids, which are
// negative and count down across calls. The clock is fixed before the first test so that dates do
// not follow the real day.
class TestDemoHabits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // The start date expected below, 5 March, lies ten days before this fixed day.
        TestHooks::dateTimeNow = [] { return QDateTime(QDate(2023, 3, 15), QTime(9, 0)); };
    }

    // Only the three texts depend on the language; the steps, period, start and reminders checked
    // below are the same for both rows.
    void secondSample_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("motivation");
        QTest::addColumn<QString>("letters");
        QTest::newRow("en") << "en"
                            << "Wash dishes after eating"
                            << "Go to cinema"
                            << "CLEARED";
        QTest::newRow("ru") << "ru"
                            << "Мыть посуду"
                            << "Поход в кино"
                            << "ЗДОРОВО";
    }
    void secondSample() {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(QString, motivation);
        QFETCH(QString, letters);
        const Habit h = demoHabits(locale).at(1);
        QCOMPARE(h.name(), name);
        QCOMPARE(h.motivation(), std::optional<QString>(motivation));
        // No penalty at all, which is not the same as an empty text.
        QCOMPARE(h.penalty(), std::optional<QString>());
        QCOMPARE(h.letters(), letters);
        QCOMPARE(h.stepsCount(), 28);
        QCOMPARE(h.period(), HabitPeriod(HabitPeriodSeveralInDays(1, 4)));
        QCOMPARE(h.start(), GDate(2023, 3, 5));
        QCOMPARE(h.reminders(), (QList<HabitReminder>{HabitReminderDaily(2, Time(8, 10)),
                                                      HabitReminderDaily(3, Time(12, 30)),
                                                      HabitReminderDaily(4, Time(17, 0)),
                                                      HabitReminderDaily(5, Time(21, 15))}));
        // Reads the id directly, so it is checked whatever the comparison of reminders above takes
        // into account.
        QCOMPARE(h.reminders().at(3).id(), qint64(5));
    }

    void twoCallsDifferOnlyInFreshNegativeIds() {
        const QList<Habit> first = demoHabits(QStringLiteral("en"));
        const QList<Habit> second = demoHabits(QStringLiteral("en"));
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(withoutId(second.at(i)), withoutId(first.at(i)));
        // The first id is read instead of assumed, because earlier calls in this process may
        // already have used up some ids.
        const qint64 top = first.first().id();
        QVERIFY(top < 0);
        // Seven habits, each one below the last: if the first is -8, the list runs from -8 to -14.
        QCOMPARE(ids(first),
                 (QList<qint64>{top, top - 1, top - 2, top - 3, top - 4, top - 5, top - 6}));
        // The second call goes on where the first stopped: with -8 as the first id, it starts at
        // -15.
        QCOMPARE(second.first().id(), top - 7);
    }
};

QTEST_GUILESS_MAIN(TestDemoHabits)
#include "tst_demohabits.moc"
