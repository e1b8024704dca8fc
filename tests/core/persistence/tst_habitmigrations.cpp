// Conversion of older stored habit lists: one fixture per stored version compared byte for
// byte, every step on its own, the reminder ids drawn on the way and the failures on bad data.

#include "domain/habitmapper.h"
#include "domain/habitmigrations.h"
#include "domain/repo.h"
#include "l10n/applocalizations.h"
#include "persistencefixtures.h"
#include "recordinglogger.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using PersistenceFixtures::readFixture;

namespace {

Json parse(const QString& text) {
    return parseJson(text);
}

// Takes the same entry point that the mapper tests use for stored lists, so its checks on nesting
// and on the kind of the items apply before a migration sees the data.
JsonList parseList(const QString& text) {
    return HabitMapper::parseHabitsJsonString(text);
}

QString dumpList(const JsonList& list) {
    return dumpJson(Json(list));
}

} // namespace

// Only from1to2 needs an object, because it draws reminder ids from the storage; the other steps
// and makeProgressString are static and work on the JSON alone. The tests therefore call single
// steps directly and use migrate for whole chains.
class TestHabitMigrations : public QObject {
    Q_OBJECT

    std::shared_ptr<Storage> m_storage;

    // Every result works on the same m_storage, so a second object made within one test goes on
    // with the counter the first one left behind.
    HabitMigrations migrations() { return HabitMigrations(HabitReminderIdProvider(m_storage)); }

private slots:
    void initTestCase() { RecordingLogger::install(); }
    // Qt calls this before each test and each data row. The storage is fetched anew every time, so
    // ids drawn in one row do not shift those expected in the next.
    void init() { m_storage = StorageProviderMap().provide(); }

    // An old weekdays text with a digit of no weekday migrates and maps; the day is kept as
    // stored, so nothing is lost.
    void oldWeekdayTextWithDayNine() {
        HabitMigrations m = migrations();
        // The fixture is read as version 3, so only from3to4 applies: the digit text 19 becomes
        // the list [1,9].
        const QList<Habit> habits = HabitMapper::fromJsonList(
            m.migrate(parseList(readFixture(u"habits_v3_dows_19.json"_s)), 3));
        QCOMPARE(habits.size(), 1);
        QCOMPARE(habits[0].period().as<HabitPeriodDaysOfWeek>()->dows(), (QList<int>{1, 9}));
        // The text for the user names Monday alone and passes over day 9, while the stored list
        // below still has both.
        QCOMPARE(habits[0].period().formattedText(AppLocalizations::en()),
                 u"Every week on Mondays"_s);
        QVERIFY(HabitMapper::toJsonString(habits).contains(u"\"dows\":[1,9]"_s));
    }

    // Nesting deep enough to exhaust the stack in a recursive copy is refused when the list is
    // read, before any migration copies it.
    void deeplyNestedListIsRefused_data() {
        QTest::addColumn<QString>("text");
        const QString deep = QString(200000, u'[') + QString(200000, u']');
        QTest::newRow("nested list") << deep;
        // The depth lies inside a member of a habit, so a check of the outer list alone would not
        // find it.
        QTest::newRow("nested member") << u"[{\"id\":1,\"progress\":"_s + deep + u"}]"_s;
        // Objects nest without any brackets of their own, so they have to count towards the limit
        // just as lists do.
        QTest::newRow("nested objects")
            << u"["_s + u"{\"a\":"_s.repeated(100000) + u"1"_s + u"}"_s.repeated(100000) + u"]"_s;
    }
    void deeplyNestedListIsRefused() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, parseList(text));
        // Planned habits are read by another function, which has to refuse the same texts.
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, FutureHabitMapper::fromJsonString(text));
    }

    // Within the limit, nesting is only a member of the wrong type.
    void nestingWithinTheLimitIsRead() {
        // With the list and the habit around it the nesting is 202 deep, which the reader still
        // accepts.
        const QString nested = QString(200, u'[') + QString(200, u']');
        const JsonList list = parseList(u"[{\"id\":1,\"progress\":"_s + nested + u"}]"_s);
        QCOMPARE(list.size(), size_t(1));
        // Now the refusal comes from a later stage: the list was read, but neither the migration
        // nor the mapper can use it as a habit.
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, migrations().migrate(list, 0));
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, HabitMapper::fromJsonList(list));
    }

    void fixtures_data() {
        QTest::addColumn<int>("version");
        // Stops at 3 because version 4 is the current form and needs no step;
        // currentVersionIsUnchanged covers it.
        for (int version = 0; version <= 3; ++version)
            QTest::addRow("version %d", version) << version;
    }
    // Migrated, mapped and written again, each stored version gives exactly its expected text.
    void fixtures() {
        QFETCH(int, version);
        const QString input = readFixture(u"habits_v%1.json"_s.arg(version));
        // Not trimmed, so the expected files must end with the closing bracket and have no line
        // break after it.
        const QString expected = readFixture(u"habits_v%1_expected_v4.json"_s.arg(version));
        HabitMigrations m = migrations();
        // A list enters at the step of its own version and passes through all later ones: version
        // 1 runs from1to2, from2to3 and from3to4.
        const JsonList migrated = m.migrate(parseList(input), version);
        QCOMPARE(HabitMapper::toJsonString(HabitMapper::fromJsonList(migrated)), expected);
    }

    void currentVersionIsUnchanged_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("4") << 4;
        // A version above the current one is passed through and not refused.
        QTest::newRow("above") << 9;
    }
    void currentVersionIsUnchanged() {
        QFETCH(int, version);
        const JsonList list = parseList(readFixture(u"habits_v4.json"_s));
        HabitMigrations m = migrations();
        QCOMPARE(dumpList(m.migrate(list, version)), dumpList(list));
        // An empty storage shows that no reminder id was drawn, as drawing one would have moved
        // the stored counter.
        QVERIFY(m_storage->keys().isEmpty());
    }

    void negativeVersionIsRefused() {
        HabitMigrations m = migrations();
        // The list is empty, so the refusal must come from the version itself and not from a
        // habit.
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, m.migrate(JsonList{}, -1));
    }

    void from0to1FillsAbsentAndNullMembers() {
        // The first habit lacks the members and the second holds nulls. Absent members are
        // appended in a fixed order, while nulls are replaced where they stand, so the two results
        // differ in member order. The default reminder time of 1200 minutes is 20:00. The second
        // habit has no dates, and this step does not ask for them.
        const JsonList result = HabitMigrations::from0to1(parseList(
            u"[{\"id\":5,\"start\":\"2021-03-01\",\"created\":\"2021-03-01\",\"progress\":21},"
            "{\"id\":4,\"gradientIndex\":null,\"letters\":null,\"archived\":null,"
            "\"remindEnable\":null,\"remindTimeMinute\":null,\"maxProgress\":null}]"_s));
        QCOMPARE(dumpList(result),
                 u"[{\"id\":5,\"start\":\"2021-03-01\",\"created\":\"2021-03-01\",\"progress\":21,"
                 "\"maxProgress\":0,\"gradientIndex\":2,\"remindEnable\":true,"
                 "\"remindTimeMinute\":1200,\"letters\":\"TOPWORK\",\"archived\":false},"
                 "{\"id\":4,\"gradientIndex\":1,\"letters\":\"TOPWORK\",\"archived\":false,"
                 "\"remindEnable\":true,\"remindTimeMinute\":1200,\"maxProgress\":0}]"_s);
    }

    void from0to1KeepsPresentMembers() {
        // Zero, false and the empty text are real values; only absent and null members may be
        // filled, so a test for truth or emptiness would break this.
        const QString text =
            u"[{\"id\":5,\"maxProgress\":3,\"gradientIndex\":0,\"remindEnable\":false,"
            "\"remindTimeMinute\":5,\"letters\":\"\",\"archived\":true}]"_s;
        QCOMPARE(dumpList(HabitMigrations::from0to1(parseList(text))), text);
    }

    void from1to2_data() {
        QTest::addColumn<QString>("habit");
        QTest::addColumn<QString>("expected");
        // All 21 days are done, and the start counts as the first, so the finish is 20 days later:
        // 1 March becomes 21 March. The fresh storage hands out reminder id 1, and the two remind
        // members give way to the list.
        QTest::newRow("full: finish 20 days after start, daily reminder")
            << u"{\"id\":1,\"start\":\"2021-03-01\",\"created\":\"2021-02-28\",\"progress\":21,"
               "\"remindEnable\":true,\"remindTimeMinute\":1200}"_s
            << u"{\"id\":1,\"start\":20210301,\"created\":20210228,\"progress\":21,"
               "\"finish\":20210321,\"period\":{\"type\":2,\"days\":1},"
               "\"reminders\":[{\"type\":1,\"id\":1,\"minuteInDay\":1200}]}"_s;
        // Three of 21 days are done, so finish is written as null and not left out.
        QTest::newRow("not full: no finish, no reminder")
            << u"{\"id\":2,\"start\":\"2021-03-01\",\"created\":\"2021-03-01\",\"progress\":3,"
               "\"remindEnable\":false,\"remindTimeMinute\":1200}"_s
            << u"{\"id\":2,\"start\":20210301,\"created\":20210301,\"progress\":3,"
               "\"finish\":null,\"period\":{\"type\":2,\"days\":1},\"reminders\":[]}"_s;
        // February 2024 has 29 days, so 20 days after the 20th is 11 March; in a common year it
        // would be 12 March.
        QTest::newRow("finish across a leap day")
            << u"{\"id\":3,\"start\":\"2024-02-20\",\"created\":\"2024-02-20\",\"progress\":21,"
               "\"remindEnable\":false,\"remindTimeMinute\":0}"_s
            << u"{\"id\":3,\"start\":20240220,\"created\":20240220,\"progress\":21,"
               "\"finish\":20240311,\"period\":{\"type\":2,\"days\":1},\"reminders\":[]}"_s;
        // Seven days lead from 25 December to 1 January and 13 more to 14 January. Adding 20 to
        // the integer 20211225 would give no date at all.
        QTest::newRow("finish in the next year")
            << u"{\"id\":4,\"start\":\"2021-12-25\",\"created\":\"2021-12-25\",\"progress\":21,"
               "\"remindEnable\":false,\"remindTimeMinute\":0}"_s
            << u"{\"id\":4,\"start\":20211225,\"created\":20211225,\"progress\":21,"
               "\"finish\":20220114,\"period\":{\"type\":2,\"days\":1},\"reminders\":[]}"_s;
    }
    void from1to2() {
        QFETCH(QString, habit);
        QFETCH(QString, expected);
        HabitMigrations m = migrations();
        QCOMPARE(dumpJson(m.from1to2({parse(habit)}).at(0)), expected);
    }

    // One id per habit with a reminder, in list order, continuing the stored counter.
    void from1to2DrawsReminderIdsInListOrder() {
        // A counter above its first value shows that ids continue from the storage and do not
        // begin again with each migration.
        m_storage->setInt(StorageKeys::nextHabitReminderId, 10);
        const QString on = u"\"remindEnable\":true,\"remindTimeMinute\":60}"_s;
        const QString off = u"\"remindEnable\":false,\"remindTimeMinute\":60}"_s;
        // Ends with a comma so that the id and one of the two reminder endings can follow.
        const QString head =
            u"{\"start\":\"2021-03-01\",\"created\":\"2021-03-01\",\"progress\":1,"_s;
        HabitMigrations m = migrations();
        const JsonList result = m.from1to2(parseList(u"["_s + head + u"\"id\":1,"_s + on + u","_s +
                                                     head + u"\"id\":2,"_s + off + u","_s + head +
                                                     u"\"id\":3,"_s + on + u"]"_s));
        // Habit 1 takes 10, habit 2 has its reminder switched off and takes none, and habit 3
        // takes 11. The counter then holds 12, the next free id.
        QCOMPARE(result.at(0)["reminders"][0]["id"].get<int>(), 10);
        QVERIFY(result.at(1)["reminders"].empty());
        QCOMPARE(result.at(2)["reminders"][0]["id"].get<int>(), 11);
        QCOMPARE(m_storage->getInt(StorageKeys::nextHabitReminderId), 12);
    }

    void from2to3_data() {
        QTest::addColumn<QString>("habit");
        QTest::addColumn<QString>("expected");
        // Seven at three a day fill two steps and leave one over, hence 331. The old maxProgress
        // is dropped, and the new fraction is 0.0 even though the old member was 7.
        QTest::newRow("several a day")
            << u"{\"progress\":7,\"maxProgress\":7,\"period\":{\"type\":1,\"times\":3}}"_s
            << u"{\"progress\":\"331\",\"period\":{\"type\":1,\"times\":3},"
               "\"maxProgressFraction\":0.0}"_s;
        // A period of kind 2 has no times member, so each step holds one item and a progress of 2
        // becomes 11.
        QTest::newRow("once in days")
            << u"{\"progress\":2,\"maxProgress\":0,\"period\":{\"type\":2,\"days\":4}}"_s
            << u"{\"progress\":\"11\",\"period\":{\"type\":2,\"days\":4},"
               "\"maxProgressFraction\":0.0}"_s;
        // No progress gives an empty text, not a 0, which would stand for a first step with
        // nothing done in it.
        QTest::newRow("nothing done")
            << u"{\"progress\":0,\"maxProgress\":0,\"period\":{\"type\":1,\"times\":2}}"_s
            << u"{\"progress\":\"\",\"period\":{\"type\":1,\"times\":2},"
               "\"maxProgressFraction\":0.0}"_s;
        // A digit text cannot hold ten items in a step, so such steps stay a list.
        QTest::newRow("ten or more a day")
            << u"{\"progress\":25,\"maxProgress\":0,\"period\":{\"type\":1,\"times\":12}}"_s
            << u"{\"progress\":[12,12,1],\"period\":{\"type\":1,\"times\":12},"
               "\"maxProgressFraction\":0.0}"_s;
    }
    void from2to3() {
        QFETCH(QString, habit);
        QFETCH(QString, expected);
        QCOMPARE(dumpJson(HabitMigrations::from2to3({parse(habit)}).at(0)), expected);
    }

    void makeProgressString_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << 3 << QString();
        // Full steps come first and the rest last: 5 is 2 + 2 + 1.
        QTest::newRow("5 by 2") << 5 << 2 << u"221"_s;
        QTest::newRow("7 by 3") << 7 << 3 << u"331"_s;
        // Six divides evenly by three, so no trailing 0 may follow the last full step.
        QTest::newRow("exact steps") << 6 << 3 << u"33"_s;
        QTest::newRow("one") << 1 << 1 << u"1"_s;
        QTest::newRow("21 by 1") << 21 << 1 << u"111111111111111111111"_s;
        // The text holds 21 steps at most; the nine items beyond them have no place.
        QTest::newRow("beyond 21 steps is dropped") << 30 << 1 << u"111111111111111111111"_s;
        QTest::newRow("last step full at 21") << 42 << 2 << u"222222222222222222222"_s;
        // Twenty full steps use up 40 items, and the one left over goes into step 21, just inside
        // the limit.
        QTest::newRow("partial 21st step") << 41 << 2 << u"222222222222222222221"_s;
    }
    void makeProgressString() {
        QFETCH(int, count);
        QFETCH(int, times);
        QFETCH(QString, expected);
        QCOMPARE(HabitMigrations::makeProgressString(count, times), expected);
    }

    void from3to4_data() {
        QTest::addColumn<QString>("habit");
        QTest::addColumn<QString>("expected");
        // Each digit turns into a number, the created date is removed and stepsCount is added. The
        // period becomes kind 6 by gaining the member it lacked, here one day.
        QTest::newRow("several a day")
            << u"{\"created\":1,\"progress\":\"331\",\"period\":{\"type\":1,\"times\":3}}"_s
            << u"{\"progress\":[3,3,1],\"period\":{\"type\":6,\"times\":3,\"days\":1},"
               "\"stepsCount\":21}"_s;
        // The counterpart: days was there and times is appended, so the order of the two differs
        // from the row above. The 0 for a missed step is kept.
        QTest::newRow("once in days")
            << u"{\"created\":1,\"progress\":\"10\",\"period\":{\"type\":2,\"days\":3}}"_s
            << u"{\"progress\":[1,0],\"period\":{\"type\":6,\"days\":3,\"times\":1},"
               "\"stepsCount\":21}"_s;
        // An empty progress text becomes an empty list, and weekday digits are split like progress
        // digits, without a change of kind.
        QTest::newRow("weekend")
            << u"{\"created\":1,\"progress\":\"\",\"period\":{\"type\":5,\"dows\":\"67\"}}"_s
            << u"{\"progress\":[],\"period\":{\"type\":5,\"dows\":[6,7]},\"stepsCount\":21}"_s;
        QTest::newRow("month and nothing stay")
            << u"{\"created\":1,\"progress\":\"0\",\"period\":{\"type\":3,\"months\":1}}"_s
            << u"{\"progress\":[0],\"period\":{\"type\":3,\"months\":1},\"stepsCount\":21}"_s;
    }
    void from3to4() {
        QFETCH(QString, habit);
        QFETCH(QString, expected);
        QCOMPARE(dumpJson(HabitMigrations::from3to4({parse(habit)}).at(0)), expected);
    }

    // Each row is one habit in the given version that does not have that version's shape.
    void badShapesThrow_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("habit");
        // The members that are not under test, all valid, so that in the date rows only the date
        // can cause the refusal.
        const QString v1 = u"\"progress\":1,\"remindEnable\":true,\"remindTimeMinute\":60"_s;
        QTest::newRow("v0 without id") << 0 << u"{\"start\":\"2021-03-01\"}"_s;
        QTest::newRow("v1 without start") << 1 << u"{\"created\":\"2021-03-01\","_s + v1 + u"}"_s;
        QTest::newRow("v1 without created") << 1 << u"{\"start\":\"2021-03-01\","_s + v1 + u"}"_s;
        QTest::newRow("v1 day first")
            << 1 << u"{\"start\":\"01-03-2021\",\"created\":\"2021-03-01\","_s + v1 + u"}"_s;
        QTest::newRow("v1 no leading zeros")
            << 1 << u"{\"start\":\"2021-3-1\",\"created\":\"2021-03-01\","_s + v1 + u"}"_s;
        // The shape is right but February has no 30th, so checking the pattern alone is not
        // enough.
        QTest::newRow("v1 no such day")
            << 1 << u"{\"start\":\"2021-02-30\",\"created\":\"2021-03-01\","_s + v1 + u"}"_s;
        QTest::newRow("v1 time of day")
            << 1 << u"{\"start\":\"2021-03-01T10:00\",\"created\":\"2021-03-01\","_s + v1 + u"}"_s;
        // This is the form that from1to2 itself produces; in version 1 it is still wrong, and
        // dates must be text.
        QTest::newRow("v1 date as day integer")
            << 1 << u"{\"start\":20210301,\"created\":\"2021-03-01\","_s + v1 + u"}"_s;
        QTest::newRow("v1 reminder switch as text")
            << 1
            << u"{\"start\":\"2021-03-01\",\"created\":\"2021-03-01\",\"progress\":1,"
               "\"remindEnable\":\"yes\",\"remindTimeMinute\":60}"_s;
        // Text is what from2to3 writes, so a list labelled with too low a version is refused and
        // not converted twice.
        QTest::newRow("v2 progress as text")
            << 2 << u"{\"progress\":\"3\",\"period\":{\"type\":2,\"days\":1}}"_s;
        QTest::newRow("v2 without period") << 2 << u"{\"progress\":3}"_s;
        QTest::newRow("v3 progress with a letter")
            << 3 << u"{\"progress\":\"1a\",\"period\":{\"type\":4}}"_s;
        // A plain integer parse would accept -1; every character has to be a digit.
        QTest::newRow("v3 progress with a sign")
            << 3 << u"{\"progress\":\"-1\",\"period\":{\"type\":4}}"_s;
        QTest::newRow("v3 dows with a comma")
            << 3 << u"{\"progress\":\"\",\"period\":{\"type\":5,\"dows\":\"1,3\"}}"_s;
        QTest::newRow("v3 without period") << 3 << u"{\"progress\":\"1\"}"_s;
    }
    void badShapesThrow() {
        QFETCH(int, version);
        QFETCH(QString, habit);
        HabitMigrations m = migrations();
        // The exception must come out of migrate, before the mapper gets to see the habit.
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, m.migrate({parse(habit)}, version));
    }
};

// The tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestHabitMigrations)
#include "tst_habitmigrations.moc"
