// The stored JSON of habits, periods, reminders and planned habits: exact texts, the failures
// on bad data, and round trips of many random habits.

#include "domain/habitmapper.h"
#include "modelprinting.h"
#include "persistencefixtures.h"
#include "recordinglogger.h"
#include "save_habit/creatinghabit.h"
#include "startup/testhooks.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using PersistenceFixtures::RandomHabits;
using PersistenceFixtures::readFixture;

namespace {

// A complete habit in the stored form; failure rows change one member of it.
const QString validHabitText =
    u"{\"id\":3,\"name\":\"Read\",\"motivation\":\"Books\",\"penalty\":null,\"start\":20230315,"
    "\"finish\":null,\"progress\":[1,0,2],\"maxProgressFraction\":0.25,"
    "\"period\":{\"type\":6,\"days\":1,\"times\":2},\"stepsCount\":21,\"gradientIndex\":4,"
    "\"reminders\":[{\"type\":1,\"id\":7,\"minuteInDay\":1200}],\"letters\":\"TOPWORK\","
    "\"archived\":false}"_s;

Json parse(const QString& text) {
    return parseJson(text);
}

// The message of the StoredFormatError the call throws, or none when it throws nothing.
template <typename F> std::optional<QString> errorOf(F&& call) {
    // Other exception types are not caught here, so they leave the test and QtTest reports them as
    // a failure rather than as an expected refusal.
    try {
        call();
    } catch (const StoredFormatError& e) {
        return QString::fromUtf8(e.what());
    }
    // No exception is a different answer from an exception with an empty message: the first gives
    // no value, the second an empty string. The tests of unknown kinds depend on that difference.
    return std::nullopt;
}

} // namespace

class TestHabitMapper : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls a slot of this name once, before the first test.
    void initTestCase() { RecordingLogger::install(); }

    void habitWithoutOptionalsWritesNulls() {
        // The members not named here take their defaults, which the expected text below spells
        // out: 21 steps, gradient 0, no reminders, not archived.
        const Habit habit({.id = 1,
                           .name = u"Walk"_s,
                           .start = GDate(2023, 1, 2),
                           .period = HabitPeriodSeveralInDays(1, 1),
                           .letters = u"TOPWORK"_s});
        // The comparison is of whole texts, so it also fixes the order of the members and the
        // absence of blanks. The start shows how a date is stored: 2023 * 10000 + 1 * 100 + 2 =
        // 20230102.
        const QString text = dumpJson(HabitMapper::toJson(habit));
        // A new habit: nulls for the optional members, an empty progress, a real 0.0.
        QCOMPARE(text, u"{\"id\":1,\"name\":\"Walk\",\"motivation\":null,\"penalty\":null,"
                       "\"start\":20230102,\"finish\":null,\"progress\":[],"
                       "\"maxProgressFraction\":0.0,\"period\":{\"type\":6,\"days\":1,\"times\":1},"
                       "\"stepsCount\":21,\"gradientIndex\":0,\"reminders\":[],"
                       "\"letters\":\"TOPWORK\",\"archived\":false}"_s);
        const Habit read = HabitMapper::fromJson(parse(text));
        QCOMPARE(read, habit);
        QCOMPARE(read.motivation(), std::nullopt);
        QCOMPARE(read.penalty(), std::nullopt);
        // The comparison of the two habits says nothing about the finish, which equality leaves
        // out, so it needs a check of its own.
        QCOMPARE(read.finish(), std::nullopt);
    }

    // A missing member and a stored null mean the same for these three. Other members, such as the
    // id or the letters, are refused when missing, as wrongMembersThrow shows.
    void absentOptionalMembersReadAsNone() {
        Json json = parse(validHabitText);
        json.erase("motivation");
        json.erase("penalty");
        json.erase("finish");
        const Habit habit = HabitMapper::fromJson(json);
        QCOMPARE(habit.motivation(), std::nullopt);
        QCOMPARE(habit.penalty(), std::nullopt);
        QCOMPARE(habit.finish(), std::nullopt);
    }

    // The deleted mark is not part of the stored form. Writing a deleted habit loses it, and
    // reading the result gives a habit that is not deleted, so whoever saves must not count on the
    // mark being kept.
    void readHabitIsNeverDeleted() {
        const Habit deleted = HabitMapper::fromJson(parse(validHabitText)).makeDeleted();
        const Json json = HabitMapper::toJson(deleted);
        QVERIFY(!json.contains("isDeleted"));
        QVERIFY(!HabitMapper::fromJson(json).isDeleted());
    }

    void validHabitReadsItsFields() {
        const Habit habit = HabitMapper::fromJson(parse(validHabitText));
        QCOMPARE(habit.id(), 3);
        QCOMPARE(habit.motivation(), u"Books"_s);
        QCOMPARE(habit.start(), GDate(2023, 3, 15));
        QCOMPARE(habit.progress(), QList<int>({1, 0, 2}));
        QCOMPARE(habit.maxProgressFraction(), 0.25);
        QCOMPARE(habit.period(), HabitPeriod(HabitPeriodSeveralInDays(1, 2)));
        QCOMPARE(habit.gradientIndex(), 4);
        QCOMPARE(habit.reminders().size(), 1);
        QCOMPARE(habit.reminders().at(0).id(), 7);
        // Writing the habit gives back the starting text character for character. An edit of
        // validHabitText therefore has to keep the writer's order of members and its spacing, or
        // this line fails.
        QCOMPARE(HabitMapper::toJsonString({habit}), u"["_s + validHabitText + u"]"_s);
    }

    // An impossible start is kept as stored; the habit's steps still work from the date it
    // stands for, and a reset moves the start to a real date.
    void impossibleStartIsKept_data() {
        QTest::addColumn<int>("start");
        // The quotes are digit separators that show the parts of the stored number: 20231345 is
        // year 2023, month 13, day 45. In the next row 501 is year 0, month 5, day 1.
        QTest::newRow("month 13, day 45") << 2023'13'45;
        QTest::newRow("year 0") << 5'01;
        QTest::newRow("zero") << 0;
        // Written as a subtraction because 2147483648 does not fit an int, so its negation would
        // have a wider type. The column is declared as int and QtTest wants data of exactly that
        // type.
        QTest::newRow("smallest") << -2147483647 - 1;
        QTest::newRow("largest") << 2147483647;
    }
    void impossibleStartIsKept() {
        QFETCH(int, start);
        // Holds the clock at one known moment, so that the step of today and the date a reset
        // gives can be compared with fixed values.
        TestHooks::dateTimeNow = [] { return QDateTime(QDate(2023, 3, 15), QTime(9, 0)); };
        Json json = parse(validHabitText);
        json["start"] = start;
        // The period of the valid habit holds two items per step, so these three steps are fully
        // open.
        json["progress"] = Json::array({2, 2, 2});
        const Habit habit = HabitMapper::fromJson(json);
        // Compares the JSON and not the habits: the impossible number itself has to come back, not
        // the real date it is taken to stand for.
        QCOMPARE(HabitMapper::toJson(habit), json);
        const int today = habit.todayStep();
        // Whatever the stored number, the step found for today has to begin on the day of the
        // fixed clock. The period is one day long, so no other start would do.
        QCOMPARE(habit.stepStart(today).toQDate().daysTo(QDate(2023, 3, 15)), 0);
        if (habit.canReset())
            QCOMPARE(habit.reset().start(), GDate(2023, 3, 15));
        TestHooks::dateTimeNow = &TestHooks::systemNow;
    }

    // Checks the finish both as a date and as the written number, since comparing habits would not
    // notice its loss.
    void finishIsKept() {
        Json json = parse(validHabitText);
        json["finish"] = 20230404;
        const Habit habit = HabitMapper::fromJson(json);
        QCOMPARE(habit.finish(), GDate(2023, 4, 4));
        QCOMPARE(HabitMapper::toJson(habit), json);
    }

    // The type number selects the kind of period and with it the members that are read: days and
    // times for 6, dows for 5, months for 3, none for 4. Stored habits hold these numbers, so
    // changing one would make old data unreadable.
    void periodRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<HabitPeriod>("period");
        // The period is wrapped in HabitPeriod because a row's value must have the exact type its
        // column was declared with.
        QTest::newRow("several in days") << u"{\"type\":6,\"days\":3,\"times\":2}"_s
                                         << HabitPeriod(HabitPeriodSeveralInDays(3, 2));
        QTest::newRow("days of week")
            << u"{\"type\":5,\"dows\":[1,3,5]}"_s << HabitPeriod(HabitPeriodDaysOfWeek({1, 3, 5}));
        QTest::newRow("every day of the week")
            << u"{\"type\":5,\"dows\":[1,2,3,4,5,6,7]}"_s
            << HabitPeriod(HabitPeriodDaysOfWeek({1, 2, 3, 4, 5, 6, 7}));
        QTest::newRow("month") << u"{\"type\":3,\"months\":1}"_s
                               << HabitPeriod(HabitPeriodMonths(1));
        QTest::newRow("nothing") << u"{\"type\":4}"_s << HabitPeriod(HabitPeriodNothing());
    }
    // Reading and writing are checked apart, against the expected object and then the text. A
    // mistake made the same way in both directions would pass a round trip alone.
    void periodRoundTrip() {
        QFETCH(QString, text);
        QFETCH(HabitPeriod, period);
        const HabitPeriod read = HabitPeriodMapper::fromJson(parse(text));
        QCOMPARE(read, period);
        QCOMPARE(dumpJson(HabitPeriodMapper::toJson(read)), text);
    }

    void reminderRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<HabitReminder>("reminder");
        // The time is stored as minutes since midnight: 7 * 60 + 30 = 450 here, and 20 * 60 = 1200
        // in the next row.
        QTest::newRow("daily") << u"{\"type\":1,\"id\":3,\"minuteInDay\":450}"_s
                               << HabitReminder(HabitReminderDaily(3, Time(7, 30)));
        QTest::newRow("day 30 of the period at 20:00")
            << u"{\"type\":2,\"id\":7,\"day\":30,\"minuteInDay\":1200}"_s
            << HabitReminder(HabitReminderAtDayOfPeriod(7, 30, Time(20, 0)));
        // This id does not fit in 32 bits, so the row fails if the mapper or the reminder narrows
        // it to an int.
        QTest::newRow("sunday at midnight")
            << u"{\"type\":3,\"id\":9000000000,\"dow\":7,\"minuteInDay\":0}"_s
            << HabitReminder(HabitReminderAtDayOfWeek(9000000000LL, 7, Time(0, 0)));
        // Values out of range are kept as stored; whoever uses the reminder skips it.
        QTest::newRow("weekday of the smallest int, minute past the day")
            << u"{\"type\":3,\"id\":4,\"dow\":-2147483648,\"minuteInDay\":2147483647}"_s
            << HabitReminder(
                   HabitReminderAtDayOfWeek(4, -2147483647 - 1, Time::fromMinuteInDay(2147483647)));
        // The smallest and largest int go through fromMinuteInDay, which takes the minute as it
        // is. A mapper that clamped or checked the range would change the text and fail the row.
        QTest::newRow("huge day, negative minute")
            << u"{\"type\":2,\"id\":5,\"day\":2147483647,\"minuteInDay\":-2147483648}"_s
            << HabitReminder(HabitReminderAtDayOfPeriod(5, 2147483647,
                                                        Time::fromMinuteInDay(-2147483647 - 1)));
    }
    void reminderRoundTrip() {
        QFETCH(QString, text);
        QFETCH(HabitReminder, reminder);
        const HabitReminder read = HabitReminderMapper::fromJson(parse(text));
        // Reminders compare without their ids, so the id is checked on its own.
        QCOMPARE(read, reminder);
        QCOMPARE(read.id(), reminder.id());
        QCOMPARE(dumpJson(HabitReminderMapper::toJson(read)), text);
    }

    void unknownKindsThrowWithoutMessage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The kind is known here, but one month is the length that periodRoundTrip reads; two
        // months are refused with this message, where the unknown type numbers below give an empty
        // one.
        QTest::newRow("months 2") << u"period"_s << u"{\"type\":3,\"months\":2}"_s
                                  << u"not implemented!"_s;
        QTest::newRow("old period kind 1")
            << u"period"_s << u"{\"type\":1,\"times\":2}"_s << QString();
        QTest::newRow("old period kind 2")
            << u"period"_s << u"{\"type\":2,\"days\":2}"_s << QString();
        QTest::newRow("period kind 7") << u"period"_s << u"{\"type\":7}"_s << QString();
        QTest::newRow("reminder kind 0")
            << u"reminder"_s << u"{\"type\":0,\"id\":1,\"minuteInDay\":0}"_s << QString();
        QTest::newRow("reminder kind 4")
            << u"reminder"_s << u"{\"type\":4,\"id\":1,\"minuteInDay\":0}"_s << QString();
    }
    void unknownKindsThrowWithoutMessage() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Parsed outside errorOf, so the error checked below can come from the mapper alone and
        // not from the JSON parser.
        const Json json = parse(text);
        const auto error = errorOf([&] {
            if (kind == u"period"_s)
                HabitPeriodMapper::fromJson(json);
            else
                HabitReminderMapper::fromJson(json);
        });
        // Has to come before the next line, which reads the optional: a failed QVERIFY leaves the
        // test, so an empty one is never dereferenced.
        QVERIFY(error.has_value());
        QCOMPARE(*error, message);
    }

    // Each row replaces one member of a valid habit (an empty replacement removes it).
    void wrongMembersThrow_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("replacement");
        // A replacement is itself JSON text, hence the inner quotes: this row stores the string
        // "3", where the valid habit has the number 3.
        QTest::newRow("id as text") << u"id"_s << u"\"3\""_s;
        QTest::newRow("id with a fraction") << u"id"_s << u"3.5"_s;
        QTest::newRow("id missing") << u"id"_s << QString();
        // Null is accepted for motivation, penalty and finish, but not for a name.
        QTest::newRow("name null") << u"name"_s << u"null"_s;
        QTest::newRow("motivation a number") << u"motivation"_s << u"5"_s;
        QTest::newRow("start as date text") << u"start"_s << u"\"2023-03-15\""_s;
        // The number is whole but larger than an int can hold. It has to be refused, since cutting
        // it to 32 bits would give some other start without a word.
        QTest::newRow("start beyond int") << u"start"_s << u"30000000000"_s;
        QTest::newRow("finish as text") << u"finish"_s << u"\"20230101\""_s;
        QTest::newRow("progress as digit text") << u"progress"_s << u"\"102\""_s;
        QTest::newRow("progress with a text") << u"progress"_s << u"[1,\"1\"]"_s;
        QTest::newRow("maxProgressFraction as text") << u"maxProgressFraction"_s << u"\"0.5\""_s;
        QTest::newRow("period as list") << u"period"_s << u"[6,1,1]"_s;
        QTest::newRow("period missing") << u"period"_s << QString();
        QTest::newRow("period without days") << u"period"_s << u"{\"type\":6,\"times\":1}"_s;
        QTest::newRow("period type as text") << u"period"_s << u"{\"type\":\"4\"}"_s;
        QTest::newRow("dows as digit text") << u"period"_s << u"{\"type\":5,\"dows\":\"135\"}"_s;
        // A whole number written as a real is still refused: the type of the JSON value counts,
        // not whether it could be converted. The 0 for archived in the last row fails for the same
        // reason.
        QTest::newRow("stepsCount as real") << u"stepsCount"_s << u"21.0"_s;
        QTest::newRow("gradientIndex null") << u"gradientIndex"_s << u"null"_s;
        QTest::newRow("reminders as object") << u"reminders"_s << u"{}"_s;
        QTest::newRow("reminders with a number") << u"reminders"_s << u"[1]"_s;
        QTest::newRow("reminder without time") << u"reminders"_s << u"[{\"type\":1,\"id\":1}]"_s;
        QTest::newRow("letters missing") << u"letters"_s << QString();
        QTest::newRow("archived as 0") << u"archived"_s << u"0"_s;
    }
    void wrongMembersThrow() {
        QFETCH(QString, path);
        QFETCH(QString, replacement);
        Json json = parse(validHabitText);
        const std::string key = path.toStdString();
        // An empty replacement can mean removal without hiding a case, because an empty JSON
        // string would be written as two quote characters and so is not empty here.
        if (replacement.isEmpty())
            json.erase(key);
        else
            json[key] = parse(replacement);
        // Any StoredFormatError will do; the wording of the message is not checked for these rows.
        QVERIFY(errorOf([&] { HabitMapper::fromJson(json); }).has_value());
    }

    // Values no habit of the program has, and which the window could not lay out in any
    // reasonable time (a million steps overflow the stack), are refused like a member of the
    // wrong type; the bounds themselves still read. Each row replaces one member of a valid
    // habit by a JSON text.
    void valuesBeyondTheBoundsThrow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("readable");
        // Adds the quotes and escapes nothing, so the content must hold no quotes or backslashes.
        const auto text = [](const QString& content) { return u"\""_s + content + u"\""_s; };
        // Builds a JSON list of so many ones: a size of 3 gives [1,1,1].
        const auto list = [](int size) {
            QStringList ones(size, u"1"_s);
            return u"["_s + ones.join(u',') + u"]"_s;
        };
        const qsizetype most = HabitMapper::maxTextLength;
        const qsizetype mostLetters = HabitMapper::maxLettersLength;
        // Outside the basic plane: two UTF-16 units each, as the editor's fields count them.
        const QString runner = u"🏃"_s;
        QTest::newRow("stepsCount 1") << u"stepsCount"_s << u"1"_s << true;
        QTest::newRow("stepsCount at the bound") << u"stepsCount"_s << u"1000"_s << true;
        QTest::newRow("stepsCount 0") << u"stepsCount"_s << u"0"_s << false;
        QTest::newRow("stepsCount negative") << u"stepsCount"_s << u"-21"_s << false;
        QTest::newRow("stepsCount past the bound") << u"stepsCount"_s << u"1001"_s << false;
        QTest::newRow("stepsCount a million") << u"stepsCount"_s << u"1000000"_s << false;
        // The valid habit has 21 steps, so the length of the progress is held to a bound of its
        // own and not to the habit's step count; the row of 30 entries shows the same.
        QTest::newRow("progress at the bound") << u"progress"_s << list(1000) << true;
        QTest::newRow("progress past the bound") << u"progress"_s << list(1001) << false;
        QTest::newRow("progress longer than the steps, within the bound")
            << u"progress"_s << list(30) << true;
        QTest::newRow("name at the bound") << u"name"_s << text(QString(most, u'n')) << true;
        QTest::newRow("name past the bound") << u"name"_s << text(QString(most + 1, u'n')) << false;
        QTest::newRow("name of a million") << u"name"_s << text(QString(1000000, u'n')) << false;
        // Half as many runners as the bound fill it exactly, if the bound is even. With an odd
        // one, the extra n of the next row would only reach the bound, and that row would be read
        // instead of refused.
        QTest::newRow("name of two-unit characters at the bound")
            << u"name"_s << text(runner.repeated(most / 2)) << true;
        QTest::newRow("name of two-unit characters past the bound")
            << u"name"_s << text(runner.repeated(most / 2) + u'n') << false;
        QTest::newRow("motivation at the bound")
            << u"motivation"_s << text(QString(most, u'm')) << true;
        QTest::newRow("motivation past the bound")
            << u"motivation"_s << text(QString(most + 1, u'm')) << false;
        QTest::newRow("penalty at the bound") << u"penalty"_s << text(QString(most, u'p')) << true;
        QTest::newRow("penalty past the bound")
            << u"penalty"_s << text(QString(most + 1, u'p')) << false;
        QTest::newRow("letters at the bound")
            << u"letters"_s << text(QString(mostLetters, u'L')) << true;
        QTest::newRow("letters past the bound")
            << u"letters"_s << text(QString(mostLetters + 1, u'L')) << false;
    }
    void valuesBeyondTheBoundsThrow() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, readable);
        Json json = parse(validHabitText);
        json[key.toStdString()] = parse(value);
        const auto error = errorOf([&] { HabitMapper::fromJson(json); });
        // A row passes when reading fails exactly where the table says so. A refusal must also
        // name the member in quotes, so that the message tells which value was at fault.
        QCOMPARE(!error.has_value(), readable);
        if (error)
            QVERIFY2(error->contains(u'"' + key + u'"'), qPrintable(*error));
        else // what is read is written back as it was
            QCOMPARE(HabitMapper::toJson(HabitMapper::fromJson(json)).at(key.toStdString()),
                     json.at(key.toStdString()));
    }

    // Whatever the editor lets anyone enter can be read back.
    void editorLimitsAreWithinTheBounds() {
        // The editor's range has to lie inside the mapper's, so the lower limits compare the other
        // way round from the upper ones. Raising an editor limit past its bound would let someone
        // save a habit that cannot be read again.
        QVERIFY(CreatingHabit::minStepsCount >= HabitMapper::minStepsCount);
        QVERIFY(CreatingHabit::maxStepsCount <= HabitMapper::maxStepsCount);
        QVERIFY(CreatingHabit::maxNameLength <= HabitMapper::maxTextLength);
        QVERIFY(CreatingHabit::maxMotivationLength <= HabitMapper::maxTextLength);
        // The letters field of the editor keeps 100 (SaveHabitForm::maxLettersLength).
        QVERIFY(100 <= HabitMapper::maxLettersLength);
    }

    void listTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("empty list") << u"[]"_s << true;
        QTest::newRow("blanks around") << u" [ ] "_s << true;
        QTest::newRow("one habit") << u"["_s + validHabitText + u"]"_s << true;
        QTest::newRow("not JSON") << u"[{"_s << false;
        // An empty text is a failure and not an empty list, so a caller with nothing stored has to
        // handle that before it parses.
        QTest::newRow("empty text") << QString() << false;
        QTest::newRow("object instead of list") << validHabitText << false;
        QTest::newRow("a number in the list") << u"[1]"_s << false;
        QTest::newRow("null") << u"null"_s << false;
    }
    void listTexts() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        // Only the parsing step runs here, without fromJsonList. A list holding a number is
        // therefore refused already at this point, before any habit is built.
        const auto error = errorOf([&] { HabitMapper::parseHabitsJsonString(text); });
        QCOMPARE(!error.has_value(), readable);
    }

    // Values out of range (a gradient past the table, days of no weekday) are read and written
    // back exactly as stored: nothing is lost until the user edits the habit.
    void outOfRangeValuesRoundTripUnchanged() {
        // The writer puts no line break at the end, so one in the fixture file is cut off before
        // the texts are compared. The rest of the file has to be in the writer's own compact form.
        const QString text = readFixture(u"habits_v4_out_of_range.json"_s).trimmed();
        const QList<Habit> habits =
            HabitMapper::fromJsonList(HabitMapper::parseHabitsJsonString(text));
        QCOMPARE(habits.size(), 4);
        // A gradient of 48 and one of -1 come back as they are, neither clamped nor replaced by a
        // default, so code that looks up a gradient by this index must check it first.
        QCOMPARE(habits[0].gradientIndex(), 48);
        QCOMPARE(habits[1].gradientIndex(), -1);
        QCOMPARE(HabitMapper::toJsonString(habits), text);
    }

    void emptyListIsWrittenAsBrackets() { QCOMPARE(HabitMapper::toJsonString({}), u"[]"_s); }

    void mapNullable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("absent") << QString() << std::optional<int>();
        QTest::newRow("null") << u"null"_s << std::optional<int>();
        // The function given below adds one, so 21 shows that it was really applied to the value
        // and its result returned.
        QTest::newRow("value") << u"20"_s << std::optional<int>(21);
    }
    void mapNullable() {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, expected);
        // An empty text stands for an absent member, which mapNullable takes as a null pointer.
        // The Json made for that row is a filler and is not passed on.
        const Json value = text.isEmpty() ? Json() : parse(text);
        const auto mapped = HabitMapper::mapNullable(
            text.isEmpty() ? nullptr : &value, [](const Json& v) { return v.get<int>() + 1; });
        QCOMPARE(mapped, expected);
    }

    // Any habit read back from its text is the same habit, and writes the same text again.
    void randomHabitsRoundTrip() {
        RandomHabits random(20261215);
        QList<Habit> habits;
        for (int i = 0; i < 500; ++i)
            habits.append(random.next());
        const QString text = HabitMapper::toJsonString(habits);
        const QList<Habit> read =
            HabitMapper::fromJsonList(HabitMapper::parseHabitsJsonString(text));
        // Compared before the loop, which reads both lists by the same index and would run past
        // the end of a shorter one.
        QCOMPARE(read.size(), habits.size());
        for (qsizetype i = 0; i < habits.size(); ++i) {
            const Habit& a = habits.at(i);
            const Habit& b = read.at(i);
            QCOMPARE(b, a);
            // Equality leaves out these two; the stored text must not.
            QCOMPARE(b.finish(), a.finish());
            QCOMPARE(b.maxProgressFraction(), a.maxProgressFraction());
            // Reminders are equal whatever their ids, so the comparison of the habits above would
            // not notice an id that was lost or swapped.
            for (qsizetype r = 0; r < a.reminders().size(); ++r)
                QCOMPARE(b.reminders().at(r).id(), a.reminders().at(r).id());
        }
        // Writing the habits a second time has to give the same text, which also catches a
        // difference that neither equality nor the separate checks look at.
        QCOMPARE(HabitMapper::toJsonString(read), text);
    }

    // Guards the round trip above: it takes the same number of habits from a generator made with
    // the same argument, and checks that they include each kind of period and reminder. Change the
    // argument or the count in both tests together.
    void randomHabitsCoverEveryShape() {
        RandomHabits random(20261215);
        QSet<int> periodKinds;
        QSet<int> reminderKinds;
        // Every habit sets one of these two flags, chosen by a conditional used as the target of
        // the assignment. Both being true at the end means that habits with and without a
        // motivation came up.
        bool nullMotivation = false;
        bool motivation = false;
        for (int i = 0; i < 500; ++i) {
            const Habit habit = random.next();
            // The index of the alternative held in the variant serves as the kind, so the set ends
            // up with as many entries as there were different kinds.
            periodKinds.insert(int(habit.period().value().index()));
            for (const HabitReminder& reminder : habit.reminders())
                reminderKinds.insert(int(reminder.value().index()));
            (habit.motivation() ? motivation : nullMotivation) = true;
        }
        // Four periods and three reminders, as many kinds as the round trip tables above cover. A
        // new kind needs these counts raised, and a row in its table.
        QCOMPARE(periodKinds.size(), 4);
        QCOMPARE(reminderKinds.size(), 3);
        QVERIFY(nullMotivation && motivation);
    }

    void compactTextKeepsCharacters() {
        const Habit habit({.id = 2,
                           .name = u"Бегать 🏃 \"быстро\""_s,
                           .letters = u"😝😭😐🙂😊😁😜"_s});
        const QString text = dumpJson(HabitMapper::toJson(habit));
        QVERIFY(text.contains(u"\"name\":\"Бегать 🏃 "_s));
        QVERIFY(text.contains(u"\"letters\":\"😝😭😐🙂😊😁😜\""_s));
        QVERIFY(!text.contains(u" \"id\""_s));
        QVERIFY(!text.contains(u'\n'));
    }

    void futureHabits() {
        const QList<FutureHabit> items = {FutureHabit(1, u"Plan"_s),
                                          FutureHabit(12, u"Учить 日本語 🇯🇵"_s)};
        const QString text = FutureHabitMapper::toJsonString(items);
        QCOMPARE(text,
                 u"[{\"id\":1,\"name\":\"Plan\"},{\"id\":12,\"name\":\"Учить 日本語 🇯🇵\"}]"_s);
        QCOMPARE(FutureHabitMapper::fromJsonString(text), items);
        QCOMPARE(FutureHabitMapper::toJsonString({}), u"[]"_s);
        // A name of exactly the allowed length must still be readable after writing;
        // futureHabitFailures has the name one character longer, which is refused.
        const QList<FutureHabit> longest = {
            FutureHabit(2, QString(HabitMapper::maxTextLength, u'n'))};
        QCOMPARE(FutureHabitMapper::fromJsonString(FutureHabitMapper::toJsonString(longest)),
                 longest);
    }

    // Planned habits are held to the same strictness as full ones: exact types, no missing member,
    // a list at the top, and the same bound on the length of a name.
    void futureHabitFailures_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("name as number") << u"[{\"id\":1,\"name\":5}]"_s;
        QTest::newRow("id as text") << u"[{\"id\":\"1\",\"name\":\"a\"}]"_s;
        QTest::newRow("no name") << u"[{\"id\":1}]"_s;
        QTest::newRow("not a list") << u"{\"id\":1,\"name\":\"a\"}"_s;
        QTest::newRow("not JSON") << u"[{\"id\":1,"_s;
        const QString longName = QString(HabitMapper::maxTextLength + 1, u'n');
        QTest::newRow("name past the bound") << u"[{\"id\":1,\"name\":\""_s + longName + u"\"}]"_s;
    }
    void futureHabitFailures() {
        QFETCH(QString, text);
        QVERIFY(errorOf([&] { FutureHabitMapper::fromJsonString(text); }).has_value());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed, and nothing tested here may
// depend on a GUI application.
QTEST_GUILESS_MAIN(TestHabitMapper)
#include "tst_habitmapper.moc"
