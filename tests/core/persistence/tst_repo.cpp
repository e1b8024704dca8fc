// The repositories over the store: reading with migration and write-back, the id counters, the
// settings with their keys and defaults, and the setting aside of unreadable stored lists.

#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "persistencefixtures.h"
#include "recordinglogger.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using PersistenceFixtures::readBytes;
using PersistenceFixtures::readFixture;

namespace {

// The day the installed clock has to give, because side file names end in it. The two must change
// together, or each path expected below stops matching.
const QString sideFileDate = u"2026-12-15"_s;

// Every value in the store, for checking that nothing changed.
QMap<QString, QString> snapshot(const Storage& storage) {
    // The kind's index goes in front of the text, so a value that changed kind but not its text
    // still shows as a change: the integer 5 gives "0:5", which a text "5" would not. The
    // dereference below relies on keys() listing just those keys for which get() has a value.
    QMap<QString, QString> values;
    for (const QString& key : storage.keys()) {
        const auto value = storage.get(key);
        values.insert(key, QString::number(value->index()) + u':' + storageValueToString(*value));
    }
    return values;
}

} // namespace

// Each private slot is one test. Most work on the in-memory store in m_storage; those about side
// files or hand-written JSON open a store of their own in the folder of m_dir. Q_OBJECT is what
// lets Qt Test find the slots and pair a test with its rows through the "_data" name.
class TestRepo : public QObject {
    Q_OBJECT

    std::shared_ptr<Storage> m_storage;
    // Deletes its folder when replaced, so files written by one test or data row are gone before
    // the next one starts.
    std::unique_ptr<QTemporaryDir> m_dir;

    // Opens the store whose file lies in the given folder. The folder is captured by value, so the
    // lookup function stays valid however long the provider keeps it.
    std::shared_ptr<Storage> openFileStore(const QString& folder) {
        return StorageProviderPrefs([folder] { return std::optional<QString>(folder); }).provide();
    }

private slots:
    // Runs once, before the first test. The clock has to be in place before any list is set aside,
    // as the date in the file name comes from it.
    void initTestCase() {
        RecordingLogger::install();
        PersistenceFixtures::installFixedClock();
    }
    // The clock hook is global to the process, so the system clock is put back after the last
    // test.
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }
    // Qt Test calls this before each test and again before each data row, so a row does not see
    // what an earlier row stored. Checks such as the one that a single key exists depend on
    // starting with an empty store.
    void init() {
        m_storage = StorageProviderMap().provide();
        m_dir = std::make_unique<QTemporaryDir>();
        // A failure here makes Qt Test skip the test itself, so no test runs with a folder that
        // could not be created.
        QVERIFY(m_dir->isValid());
    }

    // Merely reading habits from an empty store writes: the absent version counts as an older one,
    // so the empty list is migrated and stored as "[]" with version 4. Planned habits have no
    // version here, and reading them when absent leaves their key absent.
    void emptyStoreMigratesTheEmptyList() {
        const Repo repo(m_storage);
        QVERIFY(repo.getHabits().isEmpty());
        QCOMPARE(m_storage->getString(StorageKeys::habits), u"[]"_s);
        QCOMPARE(m_storage->getInt(StorageKeys::habitsVersion), 4);
        QVERIFY(repo.getFutureHabits().isEmpty());
        QVERIFY(!m_storage->getString(StorageKeys::futureHabits));
    }

    // A version of -1 means that no version is stored at all. The second column is the number of
    // reminder ids the migration must draw from the counter: two for the lists of versions 0 and
    // 1, none for those of 2 and 3.
    void olderVersionsAreWrittenBack_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("reminderIds");
        QTest::newRow("absent version") << -1 << 2;
        QTest::newRow("version 0") << 0 << 2;
        QTest::newRow("version 1") << 1 << 2;
        QTest::newRow("version 2") << 2 << 0;
        QTest::newRow("version 3") << 3 << 0;
    }
    // The migrated list replaces the stored one with the current version, once.
    void olderVersionsAreWrittenBack() {
        QFETCH(int, version);
        QFETCH(int, reminderIds);
        // A list without a version must be read as version 0, so that row borrows the files of
        // version 0 and expects the same result.
        const int fixture = version < 0 ? 0 : version;
        m_storage->setString(StorageKeys::habits, readFixture(u"habits_v%1.json"_s.arg(fixture)));
        if (version >= 0)
            m_storage->setInt(StorageKeys::habitsVersion, version);
        // Compared as text, character by character, so the expected files must be in exactly the
        // form the mapper writes, including the order of members and the lack of blanks.
        const QString expected = readFixture(u"habits_v%1_expected_v4.json"_s.arg(fixture));

        const Repo repo(m_storage);
        const QList<Habit> habits = repo.getHabits();
        QCOMPARE(m_storage->getString(StorageKeys::habits), expected);
        QCOMPARE(m_storage->getInt(StorageKeys::habitsVersion), 4);
        QCOMPARE(HabitMapper::toJsonString(habits), expected);
        // The counter holds the next id to give out, not the last one given: two drawn ids leave
        // 3. If none was drawn the key is absent, and value_or(1) gives the 1 that is expected
        // then.
        QCOMPARE(m_storage->getInt(StorageKeys::nextHabitReminderId).value_or(1), 1 + reminderIds);

        // The next read finds the current version: same habits, nothing drawn or written.
        const auto before = snapshot(*m_storage);
        QCOMPARE(repo.getHabits(), habits);
        QCOMPARE(snapshot(*m_storage), before);
    }

    // Version 5 lies above the current one. Such a list is read as the current format, not
    // refused, and the stored 5 is not lowered to 4.
    void currentVersionIsNotWrittenBack_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("4") << 4;
        QTest::newRow("above 4") << 5;
    }
    void currentVersionIsNotWrittenBack() {
        QFETCH(int, version);
        // Blanks and line breaks would vanish if the list were written back.
        const QString text = readFixture(u"habits_v4.json"_s);
        m_storage->setString(StorageKeys::habits, text);
        m_storage->setInt(StorageKeys::habitsVersion, version);
        const auto before = snapshot(*m_storage);
        const QList<Habit> habits = Repo(m_storage).getHabits();
        QCOMPARE(habits.size(), 1);
        QCOMPARE(habits.at(0).name(), u"Meditate"_s);
        QCOMPARE(habits.at(0).maxProgressFraction(), 0.25);
        QCOMPARE(snapshot(*m_storage), before);
    }

    // Nothing is written unless every step and the mapping succeeded.
    void failedMigrationLeavesTheStore() {
        // The first record is sound and the second has a month 13, so the failure comes when part
        // of the list could already have been converted. Neither that part nor a new version may
        // reach the store.
        const QString text =
            u"[{\"id\":1,\"name\":\"A\",\"start\":\"2021-03-01\",\"created\":\"2021-03-01\","
            "\"progress\":1},{\"id\":2,\"name\":\"B\",\"start\":\"2021-13-01\","
            "\"created\":\"2021-03-01\",\"progress\":1}]"_s;
        m_storage->setString(StorageKeys::habits, text);
        m_storage->setInt(StorageKeys::habitsVersion, 0);
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, Repo(m_storage).getHabits());
        QCOMPARE(m_storage->getString(StorageKeys::habits), text);
        QCOMPARE(m_storage->getInt(StorageKeys::habitsVersion), 0);
    }

    // A stored version below zero is unknown, however far below: it must not be taken for an
    // older version and have that version's steps change a list of the current format (here the
    // last step would set every habit's step count to 21).
    void versionFarBelowZeroIsUnknown_data() {
        // The column is 64 bits wide because most of these rows do not fit in an int and would
        // lose their point if they were cut down to one.
        QTest::addColumn<qint64>("version");
        QTest::newRow("-1") << qint64(-1);
        // This is -4294967293, whose low 32 bits are 3. Narrowed to an int before the check it
        // would pass for version 3; the next row would pass for version 0 in the same way.
        QTest::newRow("3 - 2^32") << qint64(3) - (qint64(1) << 32);
        QTest::newRow("0 - 2^32") << -(qint64(1) << 32);
        // The low 32 bits are all zero here too, so narrowing would again give version 0. It also
        // catches a check that negates the version, as this value has no positive counterpart.
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min();
    }
    void versionFarBelowZeroIsUnknown() {
        QFETCH(qint64, version);
        // The list itself is readable in the current format, so the exception can come from the
        // version alone.
        m_storage->setString(StorageKeys::habits, readFixture(u"habits_v4.json"_s));
        m_storage->setInt(StorageKeys::habitsVersion, version);
        const auto before = snapshot(*m_storage);
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, Repo(m_storage).getHabits());
        QCOMPARE(snapshot(*m_storage), before);
    }

    // Deleted items are dropped when a list is saved, not when it is read: the stored text is
    // checked first, and only then what reading it back gives.
    void savedListsSkipDeletedItems() {
        const Repo repo(m_storage);
        const Habit kept({.id = 1, .name = u"Kept"_s});
        const Habit gone({.id = 2, .name = u"Gone"_s, .isDeleted = true});
        repo.saveHabits({kept, gone});
        QCOMPARE(m_storage->getString(StorageKeys::habits), HabitMapper::toJsonString({kept}));
        repo.saveFutureHabits({FutureHabit(1, u"Plan"_s), FutureHabit(2, u"Gone"_s, true)});
        QCOMPARE(m_storage->getString(StorageKeys::futureHabits),
                 u"[{\"id\":1,\"name\":\"Plan\"}]"_s);
        QCOMPARE(repo.getFutureHabits(), QList<FutureHabit>({FutureHabit(1, u"Plan"_s)}));
        // A list without a version is read as an older format. Marking this one as current makes
        // the read below return what was saved, with no migration in between.
        m_storage->setInt(StorageKeys::habitsVersion, 4);
        QCOMPARE(repo.getHabits(), QList<Habit>({kept}));
    }

    // The first column picks the method that draws the id, the second names the one key that
    // method may touch.
    void idCounters_data() {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("key");
        QTest::newRow("habits") << u"habit"_s << u"next_id"_s;
        QTest::newRow("planned habits") << u"future"_s << u"next_future_habit_id"_s;
        QTest::newRow("reminders") << u"reminder"_s << u"next_habit_reminder_id"_s;
    }
    // From 1, one more per call, each kind on its own counter, continuing a stored value.
    void idCounters() {
        QFETCH(QString, counter);
        QFETCH(QString, key);
        const Repo repo(m_storage);
        HabitReminderIdProvider reminders(m_storage);
        // Draws the next id of the kind the row names. For habits a new Repo is made on each call,
        // so the count can go on only if it is kept in the store and not in the object. Reminder
        // ids come from the provider, which works on the same store.
        const auto next = [&]() -> qint64 {
            if (counter == u"habit"_s)
                return Repo(m_storage).getNextHabitId();
            if (counter == u"future"_s)
                return repo.getNextFutureHabitId();
            return reminders.getNextHabitReminderId();
        };
        QCOMPARE(next(), 1);
        QCOMPARE(next(), 2);
        QCOMPARE(next(), 3);
        // The key holds the id to be given next: after 1, 2 and 3 it is 4. The check after it
        // shows that drawing one kind of id creates no counter for the others.
        QCOMPARE(m_storage->getInt(key), 4);
        QCOMPARE(m_storage->keys(), QStringList{key});
        // A stored 41 is given out as it is and 42 is left behind. A counter kept in memory would
        // go on with 4 instead.
        m_storage->setInt(key, 41);
        QCOMPARE(next(), 41);
        QCOMPARE(m_storage->getInt(key), 42);
    }

    // An empty optional means that the key is not stored. The dense flag only chooses the default,
    // 0.0 when set and 1.0 otherwise; a stored fraction wins over both.
    void densityDefault_data() {
        QTest::addColumn<std::optional<bool>>("dense");
        QTest::addColumn<std::optional<double>>("stored");
        QTest::addColumn<double>("expected");
        QTest::newRow("nothing stored") << std::optional<bool>() << std::optional<double>() << 1.0;
        QTest::newRow("not dense") << std::optional<bool>(false) << std::optional<double>() << 1.0;
        QTest::newRow("dense") << std::optional<bool>(true) << std::optional<double>() << 0.0;
        QTest::newRow("dense, set")
            << std::optional<bool>(true) << std::optional<double>(0.5) << 0.5;
        // A stored 0.0 must count as a value. Code that took zero for "nothing stored" would
        // return the default 1.0 here.
        QTest::newRow("not dense, set 0")
            << std::optional<bool>(false) << std::optional<double>(0.0) << 0.0;
    }
    void densityDefault() {
        QFETCH(std::optional<bool>, dense);
        QFETCH(std::optional<double>, stored);
        QFETCH(double, expected);
        const Repo repo(m_storage);
        if (dense)
            m_storage->setBool(StorageKeys::denseHabits, *dense);
        // Written through the accessor and not straight to the store, so the row also covers that
        // a set fraction is found again by an accessor made later.
        if (stored)
            repo.habitsDensityFraction().set(*stored);
        QCOMPARE(repo.isDenseHabits(), dense.value_or(false));
        QCOMPARE(repo.habitsDensityFraction().get(), expected);
        // Decided each time the accessor is made.
        m_storage->setBool(StorageKeys::denseHabits, !dense.value_or(false));
        // Turning the flag round swaps the two defaults, so 1.0 becomes 0.0 and 0.0 becomes 1.0,
        // which is 1.0 - expected. With a stored fraction the default plays no part, so those rows
        // leave this out.
        if (!stored)
            QCOMPARE(repo.habitsDensityFraction().get(), 1.0 - expected);
    }

    // The last column must differ from the default, or a write that did nothing would go
    // unnoticed. The type of the default matters as well: it decides which kind of stored value
    // the test expects.
    void settings_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("other");
        QTest::newRow("isDark") << u"isDark"_s << u"is_dark_theme"_s << QVariant(false)
                                << QVariant(true);
        QTest::newRow("colorSchemeIndex")
            << u"colorSchemeIndex"_s << u"color_scheme_index"_s << QVariant(0LL) << QVariant(13LL);
        QTest::newRow("animateFinishedHabitBackground")
            << u"animateFinishedHabitBackground"_s << u"animate_finished_habit_background"_s
            << QVariant(true) << QVariant(false);
        QTest::newRow("animateOpenCurrentStepBackground")
            << u"animateOpenCurrentStepBackground"_s << u"animate_open_current_step_background"_s
            << QVariant(true) << QVariant(false);
        QTest::newRow("rateUsDone")
            << u"rateUsDone"_s << u"rate_us_done"_s << QVariant(false) << QVariant(true);
        QTest::newRow("rateUsShowsCount")
            << u"rateUsShowsCount"_s << u"rate_us_shows_count"_s << QVariant(0LL) << QVariant(3LL);
        QTest::newRow("tooltipHabitBackgroundAnimationShown")
            << u"tooltipHabitBackgroundAnimationShown"_s
            << u"KEY_TOOLTIP_HABIT_BACKGROUND_ANIMATION_SHOWN"_s << QVariant(false)
            << QVariant(true);
        QTest::newRow("lastShownWhatsNewVersionCode")
            << u"lastShownWhatsNewVersionCode"_s << u"last_shown_whats_new_version_code"_s
            << QVariant(0LL) << QVariant(57LL);
    }
    // Each setting reads its default from an empty store and writes its own key, of its kind.
    void settings() {
        QFETCH(QString, setting);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, other);
        const Repo repo(m_storage);
        // Maps the row's name to its accessor. Any name not matched ends at the last shown version
        // code, so a new row needs a branch both here and in the lambda that writes; otherwise it
        // would test the wrong setting.
        const auto get = [&]() -> QVariant {
            if (setting == u"isDark"_s)
                return repo.isDark().get();
            if (setting == u"colorSchemeIndex"_s)
                return repo.colorSchemeIndex().get();
            if (setting == u"animateFinishedHabitBackground"_s)
                return repo.animateFinishedHabitBackground().get();
            if (setting == u"animateOpenCurrentStepBackground"_s)
                return repo.animateOpenCurrentStepBackground().get();
            if (setting == u"rateUsDone"_s)
                return repo.rateUsDone().get();
            if (setting == u"rateUsShowsCount"_s)
                return repo.rateUsShowsCount().get();
            if (setting == u"tooltipHabitBackgroundAnimationShown"_s)
                return repo.tooltipHabitBackgroundAnimationShown().get();
            return repo.getLastShownWhatsNewVersionCode();
        };
        const auto set = [&](const QVariant& v) {
            if (setting == u"isDark"_s)
                repo.isDark().set(v.toBool());
            else if (setting == u"colorSchemeIndex"_s)
                repo.colorSchemeIndex().set(v.toLongLong());
            else if (setting == u"animateFinishedHabitBackground"_s)
                repo.animateFinishedHabitBackground().set(v.toBool());
            else if (setting == u"animateOpenCurrentStepBackground"_s)
                repo.animateOpenCurrentStepBackground().set(v.toBool());
            else if (setting == u"rateUsDone"_s)
                repo.rateUsDone().set(v.toBool());
            else if (setting == u"rateUsShowsCount"_s)
                repo.rateUsShowsCount().set(v.toLongLong());
            else if (setting == u"tooltipHabitBackgroundAnimationShown"_s)
                repo.tooltipHabitBackgroundAnimationShown().set(v.toBool());
            else
                repo.saveLastShownWhatsNewVersionCode(v.toLongLong());
        };
        // Read before anything is written, so this value can come only from the default.
        QCOMPARE(get(), defaultValue);
        set(other);
        QCOMPARE(get(), other);
        // Exactly one key exists after reading, writing and reading again: reading a default
        // stored nothing under another name, and the write went to the key of this row.
        QCOMPARE(m_storage->keys(), QStringList{key});
        // The index is that of the alternative the store holds: 2 for a truth value and 0 for an
        // integer. A flag written as the integer 1 would fail here.
        QCOMPARE(m_storage->get(key)->index(), defaultValue.typeId() == QMetaType::Bool ? 2u : 0u);
        QVERIFY(StorageKeys::all.contains(key));
    }

    // Compared as a list, so adding, removing, renaming or moving a key fails the test. A renamed
    // key would leave values already stored under the old name unread.
    void sixteenKeys() {
        const QStringList expected = {u"habits"_s,
                                      u"next_id"_s,
                                      u"habits_version"_s,
                                      u"last_shown_whats_new_version_code"_s,
                                      u"future_habits"_s,
                                      u"next_future_habit_id"_s,
                                      u"is_dark_theme"_s,
                                      u"color_scheme_index"_s,
                                      u"dense_habits"_s,
                                      u"habits_density_fraction"_s,
                                      u"rate_us_shows_count"_s,
                                      u"rate_us_done"_s,
                                      u"animate_finished_habit_background"_s,
                                      u"animate_open_current_step_background"_s,
                                      u"KEY_TOOLTIP_HABIT_BACKGROUND_ANIMATION_SHOWN"_s,
                                      u"next_habit_reminder_id"_s};
        QCOMPARE(StorageKeys::all, expected);
        // The reminder id key is defined in two places. If they differed, the provider would count
        // on a key that the list of all keys does not name.
        QCOMPARE(StorageKeys::nextHabitReminderId, HabitReminderIdProvider::key);
    }

    // Covers both ways of being readable: the habits key is absent and the planned habits hold a
    // sound list. Neither may be reported as set aside, and the stored record must come back.
    void readableListsAreNotSetAside() {
        m_storage->setString(StorageKeys::futureHabits, u"[{\"id\":3,\"name\":\"Plan\"}]"_s);
        const Repo repo(m_storage);
        const auto habits = repo.getHabitsOrSetAside();
        QVERIFY(!habits.setAside);
        QVERIFY(habits.habits.isEmpty());
        const auto future = repo.getFutureHabitsOrSetAside();
        QVERIFY(!future.setAside);
        QCOMPARE(future.futureHabits, QList<FutureHabit>({FutureHabit(3, u"Plan"_s)}));
    }

    // Most rows break one detail of a sound fixture by replacing text. The pattern has to match
    // the file's spacing: the expected files have no blank after a colon, habits_v4.json has one.
    // A pattern that matches nothing leaves the list readable, and the row then fails because no
    // exception comes.
    void unreadableHabits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        QTest::newRow("not JSON") << u"[{\"id\":1,"_s << 4;
        QTest::newRow("not a list") << u"{}"_s << 4;
        QTest::newRow("a number in the list") << u"[7]"_s << 4;
        QTest::newRow("wrong member type") << readFixture(u"habits_v3_expected_v4.json"_s)
                                                  .replace(u"\"id\":12,"_s, u"\"id\":\"12\","_s)
                                           << 4;
        QTest::newRow("months 2") << readFixture(u"habits_v3_expected_v4.json"_s)
                                         .replace(u"\"months\":1"_s, u"\"months\":2"_s)
                                  << 4;
        QTest::newRow("unknown reminder kind")
            << readFixture(u"habits_v4.json"_s).replace(u"\"type\": 1,"_s, u"\"type\": 9,"_s) << 4;
        QTest::newRow("failed migration")
            << readFixture(u"habits_v1.json"_s).replace(u"2021-12-20"_s, u"20.12.2021"_s) << 1;
        // The list is sound, but the stored version sends it through the steps for version 0. They
        // must refuse it instead of returning habits with wrong contents.
        QTest::newRow("current list at version 0") << readFixture(u"habits_v4.json"_s) << 0;
    }
    // In memory there is no side file: the list is reset and the error reported.
    void unreadableHabits() {
        QFETCH(QString, text);
        QFETCH(int, version);
        m_storage->setString(StorageKeys::habits, text);
        m_storage->setInt(StorageKeys::habitsVersion, version);
        // The plain read reports the error by throwing and resets nothing. The list is still there
        // for the call below, which replaces it and returns the error as data.
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, Repo(m_storage).getHabits());

        const auto result = Repo(m_storage).getHabitsOrSetAside();
        QVERIFY(result.habits.isEmpty());
        QVERIFY(result.setAside);
        QCOMPARE(result.setAside->key, u"habits"_s);
        // The empty path tells the caller that no copy of the text exists, while the key and the
        // error are still filled in.
        QCOMPARE(result.setAside->path, std::nullopt);
        QVERIFY(!result.setAside->error.isEmpty());
        QCOMPARE(m_storage->getString(StorageKeys::habits), u"[]"_s);
        // The version is reset together with the list. For the rows at versions 0 and 1 the old
        // number would otherwise stay beside a list saved in the current format, and the next read
        // would migrate that list.
        QCOMPARE(m_storage->getInt(StorageKeys::habitsVersion), 4);
        // Later saves are taken as the current format.
        const Habit habit({.id = 1, .name = u"New"_s, .period = HabitPeriodNothing()});
        Repo(m_storage).saveHabits({habit});
        QCOMPARE(Repo(m_storage).getHabitsOrSetAside().habits, QList<Habit>({habit}));
    }

    void unreadableTextIsKeptInASideFile() {
        const QString folder = m_dir->path();
        auto storage = openFileStore(folder);
        // Odd blanks and characters must reach the side file exactly as stored.
        const QString text =
            u"[ {\"id\": 1, \"name\": \"Бег 🏃\",\t\"period\": {\"type\": 8}} ]\n"_s;
        // The text is valid JSON and its version is current, so it is the mapping that refuses it,
        // after parsing has succeeded.
        storage->setString(StorageKeys::habits, text);
        storage->setInt(StorageKeys::habitsVersion, 4);
        storage->setString(StorageKeys::futureHabits, u"[{\"id\":1,\"name\":\"Plan\"}]"_s);

        const auto first = Repo(storage).getHabitsOrSetAside();
        QVERIFY(first.setAside);
        const QString firstPath =
            folder + u"/TopWork unreadable habits "_s + sideFileDate + u".json"_s;
        QCOMPARE(first.setAside->path, firstPath);
        // The side file holds the stored text itself as UTF-8, not the list parsed and written
        // again, which would lose the tab, the blanks and the final line break.
        QCOMPARE(readBytes(firstPath), text.toUtf8());
        QCOMPARE(storage->getString(StorageKeys::habits), u"[]"_s);
        QCOMPARE(storage->getInt(StorageKeys::habitsVersion), 4);
        // Setting one list aside must leave the other as it was.
        QCOMPARE(storage->getString(StorageKeys::futureHabits),
                 u"[{\"id\":1,\"name\":\"Plan\"}]"_s);

        // A second one the same day takes the next free name and leaves the first file alone.
        const QString second = u"[{\"id\":2}]"_s;
        // The version is still 4 from the reset above, so only the list has to be spoiled again.
        storage->setString(StorageKeys::habits, second);
        const auto again = Repo(storage).getHabitsOrSetAside();
        const QString secondPath =
            folder + u"/TopWork unreadable habits "_s + sideFileDate + u" (2).json"_s;
        QCOMPARE(again.setAside->path, secondPath);
        QCOMPARE(readBytes(secondPath), second.toUtf8());
        QCOMPARE(readBytes(firstPath), text.toUtf8());

        // The same text as before gets a file of its own again: names are chosen by what is free
        // in the folder, and the contents are not compared. The count goes on to (3).
        storage->setString(StorageKeys::habits, second);
        QCOMPARE(Repo(storage).getHabitsOrSetAside().setAside->path,
                 folder + u"/TopWork unreadable habits "_s + sideFileDate + u" (3).json"_s);
        // No temporary file is left behind.
        QCOMPARE(QDir(folder).entryList({u"TopWork unreadable*"_s}, QDir::Files).size(), 3);
    }

    void unreadableFutureHabitsAreKeptInASideFile() {
        const QString folder = m_dir->path();
        auto storage = openFileStore(folder);
        // Sound habits stand beside the broken planned ones, to show at the end that they are not
        // touched.
        const QString habits = HabitMapper::toJsonString({Habit({.id = 1, .name = u"A"_s})});
        storage->setString(StorageKeys::habits, habits);
        storage->setInt(StorageKeys::habitsVersion, 4);
        // A name that is null is refused, not read as an empty name.
        const QString text = u"[{\"id\":1,\"name\":null}]"_s;
        storage->setString(StorageKeys::futureHabits, text);

        const auto result = Repo(storage).getFutureHabitsOrSetAside();
        QVERIFY(result.futureHabits.isEmpty());
        QCOMPARE(result.setAside->key, u"future_habits"_s);
        const QString path =
            folder + u"/TopWork unreadable future_habits "_s + sideFileDate + u".json"_s;
        QCOMPARE(result.setAside->path, path);
        QCOMPARE(readBytes(path), text.toUtf8());
        QCOMPARE(storage->getString(StorageKeys::futureHabits), u"[]"_s);
        QCOMPARE(storage->getString(StorageKeys::habits), habits);
    }

    // Without a safe copy the store must stay exactly as it was, and start-up learn why.
    void unwritableFolderLeavesTheStore() {
        // A folder below the temporary one, so that it can be removed while the temporary folder
        // itself stays for its own clean-up.
        const QString folder = m_dir->path() + u"/store"_s;
        auto storage = openFileStore(folder);
        storage->setString(StorageKeys::habits, u"[oops"_s);
        storage->setInt(StorageKeys::habitsVersion, 2);
        // Taken before the folder is removed. The later snapshots are read from the same open
        // store, which still has to hold the unreadable text.
        const auto before = snapshot(*storage);
        // Permissions do not stop every user, a missing folder does.
        QVERIFY(QDir(folder).removeRecursively());

        // Caught by hand because the message is checked too: it must name the list and the folder,
        // so that a reader knows what could not be copied and where.
        try {
            Repo(storage).getHabitsOrSetAside();
            QFAIL("no exception");
        } catch (const SetAsideError& e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.contains(u"\"habits\""_s), qPrintable(message));
            QVERIFY2(message.contains(folder), qPrintable(message));
        }
        QCOMPARE(snapshot(*storage), before);
        // Called directly, the same failure arrives as a StorageError. Here too the copy comes
        // before the reset, so a copy that fails leaves the list in place.
        QVERIFY_THROWS_EXCEPTION(StorageError,
                                 Repo(storage).setAsideUnreadable(StorageKeys::habits, u"x"_s));
        QCOMPARE(snapshot(*storage), before);
    }

    void storeInMemoryHasNoSideFile() {
        m_storage->setString(StorageKeys::futureHabits, u"nope"_s);
        const Repo repo(m_storage);
        // No path comes back, as there is nowhere to put a copy, yet the list is still reset to
        // "[]".
        QCOMPARE(repo.setAsideUnreadable(StorageKeys::futureHabits, u"not JSON"_s), std::nullopt);
        QCOMPARE(m_storage->getString(StorageKeys::futureHabits), u"[]"_s);
        // The version belongs to the habits alone. Resetting the planned habits must not create
        // one, or habits stored without a version would from then on be taken for the current
        // format.
        QVERIFY(!m_storage->getInt(StorageKeys::habitsVersion));
    }

    // An integer is a value the store can hold, unlike the cases of the next test, but it is no
    // list. The plain read must throw and keep the 5; only the set-aside read replaces it with a
    // text.
    void listOfAnotherKindIsSetAside() {
        m_storage->setInt(StorageKeys::habits, 5);
        m_storage->setInt(StorageKeys::habitsVersion, 3);
        QVERIFY_THROWS_EXCEPTION(StoredFormatError, Repo(m_storage).getHabits());
        QCOMPARE(m_storage->getInt(StorageKeys::habits), 5);
        QVERIFY(Repo(m_storage).getHabitsOrSetAside().setAside);
        QCOMPARE(m_storage->getString(StorageKeys::habits), u"[]"_s);
    }

    // A list written into the store file as JSON instead of as a text is no value the store
    // holds, and reads as absent there; it must count as unreadable all the same, and reach the
    // side file whole, rather than be taken for no list and overwritten by an empty one.
    void listAsJsonOfAnotherKindIsSetAside_data() {
        // The value column holds raw JSON that goes into the store file unquoted. The flag says
        // whether a version stands beside it, since a missing list without a version is just what
        // gets an empty one written over it.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("withVersion");
        const QByteArray habits = readFixture(u"habits_v4.json"_s).toUtf8();
        const QByteArray planned = "[{\"id\": 3, \"name\": \"Plan\"}]";
        QTest::newRow("habits as an array, no version") << StorageKeys::habits << habits << false;
        QTest::newRow("habits as an array, version 4") << StorageKeys::habits << habits << true;
        QTest::newRow("habits as an object")
            << StorageKeys::habits << QByteArray("{\"id\": 1}") << false;
        // This is 2^64 - 1, above 2^63 - 1, the largest signed 64-bit value, so the store cannot
        // take it as one of its integers.
        QTest::newRow("habits as an integer beyond 64 bits")
            << StorageKeys::habits << QByteArray("18446744073709551615") << true;
        QTest::newRow("planned habits as an array") << StorageKeys::futureHabits << planned << true;
        QTest::newRow("planned habits as an object")
            << StorageKeys::futureHabits << QByteArray("{\"3\": \"Plan\"}") << true;
    }
    void listAsJsonOfAnotherKindIsSetAside() {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, withVersion);
        const QString folder = m_dir->path();
        {
            // The file is written by hand because the store's own setters cannot produce such a
            // value. The enclosing block closes it, and so writes out its buffer, before the store
            // opens it.
            QFile file(folder + u"/TopWork.json"_s);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"" + key.toUtf8() + "\": " + value +
                       (withVersion ? ", \"habits_version\": 4}" : "}"));
        }
        auto storage = openFileStore(folder);
        // An ordinary get cannot tell this value from an absent key. That is why otherKindText is
        // checked below.
        QVERIFY(!storage->get(key));
        // Parsed, so that the comparisons below are about content and do not depend on blanks or
        // line breaks.
        const Json json = JsonRead::parse(value);

        if (key == StorageKeys::habits)
            QVERIFY_THROWS_EXCEPTION(StoredFormatError, Repo(storage).getHabits());
        else
            QVERIFY_THROWS_EXCEPTION(StoredFormatError, Repo(storage).getFutureHabits());
        // A failed read writes nothing.
        QVERIFY(storage->otherKindText(key));
        QCOMPARE(JsonRead::parse(*storage->otherKindText(key)), json);
        // A row without a version must still have none: the failed read may not leave a 4 behind,
        // as an empty list being migrated would.
        QCOMPARE(storage->getInt(StorageKeys::habitsVersion).has_value(), withVersion);

        const Repo repo(storage);
        // Only the list of this row is read here. Each reader sets aside its own list and reports
        // under its own key.
        const std::optional<Repo::SetAside> setAside =
            key == StorageKeys::habits ? repo.getHabitsOrSetAside().setAside
                                       : repo.getFutureHabitsOrSetAside().setAside;
        QVERIFY(setAside);
        QCOMPARE(setAside->key, key);
        QVERIFY2(setAside->error.contains(u"not a text"_s), qPrintable(setAside->error));
        const QString path =
            folder + u"/TopWork unreadable "_s + key + u' ' + sideFileDate + u".json"_s;
        QCOMPARE(setAside->path, path);
        QCOMPARE(JsonRead::parse(readBytes(path)), json);
        QCOMPARE(storage->getString(key), u"[]"_s);
        // The reset replaces the odd value and is not stored beside it. Otherwise the next start
        // would set the same value aside again, which the two reads below also rule out.
        QVERIFY(!storage->otherKindText(key));
        QVERIFY(!repo.getHabitsOrSetAside().setAside);
        QVERIFY(!repo.getFutureHabitsOrSetAside().setAside);
    }

    // Null holds no list: it reads as none, as an absent key does.
    void nullListReadsAsEmpty() {
        const QString folder = m_dir->path();
        {
            // Null is put into the file by hand for both lists. With no version present either,
            // the habits go the way of an empty store.
            QFile file(folder + u"/TopWork.json"_s);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"habits\": null, \"future_habits\": null}");
        }
        auto storage = openFileStore(folder);
        QVERIFY(!storage->otherKindText(StorageKeys::habits));
        const Repo repo(storage);
        const auto habits = repo.getHabitsOrSetAside();
        QVERIFY(!habits.setAside);
        QVERIFY(habits.habits.isEmpty());
        const auto future = repo.getFutureHabitsOrSetAside();
        QVERIFY(!future.setAside);
        QVERIFY(future.futureHabits.isEmpty());
    }

    // Two habits with one id are one habit to every lookup by id, and an update of one replaced
    // the other. Each later one gets a fresh id from the habit counter, and each reminder whose
    // id an earlier reminder has one from the reminder counter; the repaired list is written.
    void duplicateIdsGetFreshOnes() {
        // Builds habits that differ only in id, name and reminder ids. The expected list is then
        // the same four calls with new numbers, and everything else must survive the repair
        // unchanged.
        const auto stored = [](qint64 id, const QString& name, const QList<qint64>& reminderIds) {
            QList<HabitReminder> reminders;
            for (qint64 reminderId : reminderIds)
                reminders.append(HabitReminderDaily(reminderId, Time(20, 0)));
            return Habit({.id = id,
                          .name = name,
                          .progress = {1, 0, 1},
                          .period = HabitPeriodSeveralInDays(1, 1),
                          .reminders = reminders,
                          .letters = u"TOPWORK"_s});
        };
        // The first holder of an id keeps it. The largest habit id is 3, so B gets 4 and D gets 5.
        // The largest reminder id is 8, so the second 7, in B, becomes 9 and the second 8, in C,
        // becomes 10. The 8 in B stays, being the first of its kind.
        const QList<Habit> habits = {stored(1, u"A"_s, {7}), stored(1, u"B"_s, {7, 8}),
                                     stored(3, u"C"_s, {8}), stored(1, u"D"_s, {})};
        m_storage->setString(StorageKeys::habits, HabitMapper::toJsonString(habits));
        m_storage->setInt(StorageKeys::habitsVersion, 4);
        // A counter behind the stored ids must not hand out one of them.
        m_storage->setInt(StorageKeys::nextId, 2);
        // Qt Test fails the test if an announced warning does not come, so this also checks that
        // each change is reported. Positions count from 1 and are places in the list, not ids.
        for (const char* message :
             {"The stored habits have the id 1 more than once; habit 2 of the list now has the "
              "id 4",
              "The stored habits have the reminder id 7 more than once; reminder 1 of habit 2 of "
              "the list now has the id 9",
              "The stored habits have the reminder id 8 more than once; reminder 1 of habit 3 of "
              "the list now has the id 10",
              "The stored habits have the id 1 more than once; habit 4 of the list now has the "
              "id 5"})
            QTest::ignoreMessage(QtWarningMsg, message);

        const Repo repo(m_storage);
        const QList<Habit> read = repo.getHabits();
        const QList<Habit> expected = {stored(1, u"A"_s, {7}), stored(4, u"B"_s, {9, 8}),
                                       stored(3, u"C"_s, {10}), stored(5, u"D"_s, {})};
        // Compared as JSON text, which also covers the order of habits and reminders.
        QCOMPARE(HabitMapper::toJsonString(read), HabitMapper::toJsonString(expected));
        QCOMPARE(m_storage->getString(StorageKeys::habits), HabitMapper::toJsonString(expected));
        // Both counters end just past the last id drawn: 5 for habits leaves 6, 10 for reminders
        // leaves 11. The habit counter had to jump from 2 over the stored 3 first.
        QCOMPARE(m_storage->getInt(StorageKeys::nextId), 6);
        QCOMPARE(m_storage->getInt(StorageKeys::nextHabitReminderId), 11);

        // Repaired once: the next read changes nothing.
        const auto before = snapshot(*m_storage);
        QCOMPARE(HabitMapper::toJsonString(repo.getHabits()), HabitMapper::toJsonString(expected));
        QCOMPARE(snapshot(*m_storage), before);
    }

    // A list of an older format is migrated and repaired in one go, and written once.
    void duplicateIdsOfAnOlderVersion() {
        // Turning id 11 into 10 makes the second habit a duplicate of the first. The ids in the
        // list then run up to 15, so the fresh one is 16.
        m_storage->setString(
            StorageKeys::habits,
            readFixture(u"habits_v3.json"_s).replace(u"\"id\": 11"_s, u"\"id\": 10"_s));
        m_storage->setInt(StorageKeys::habitsVersion, 3);
        QTest::ignoreMessage(QtWarningMsg, "The stored habits have the id 10 more than once; "
                                           "habit 2 of the list now has the id 16");
        const QList<Habit> habits = Repo(m_storage).getHabits();
        QList<qint64> ids;
        for (const Habit& habit : habits)
            ids.append(habit.id());
        QCOMPARE(ids, (QList<qint64>{10, 16, 12, 13, 14, 15}));
        // What was returned is also what was stored. If the migrated list had been written before
        // the repair, the store would still hold 10 twice.
        QCOMPARE(m_storage->getString(StorageKeys::habits), HabitMapper::toJsonString(habits));
        QCOMPARE(m_storage->getInt(StorageKeys::habitsVersion), 4);
    }

    // Planned habits have a counter of their own and no version. With 2 as the largest id, the
    // second record gets 3, the order of the list stays, and the counter goes on with 4.
    void duplicatePlannedHabitIdsGetFreshOnes() {
        m_storage->setString(StorageKeys::futureHabits,
                             u"[{\"id\":2,\"name\":\"A\"},{\"id\":2,\"name\":\"B\"},"
                             "{\"id\":1,\"name\":\"C\"}]"_s);
        QTest::ignoreMessage(QtWarningMsg, "The stored planned habits have the id 2 more than "
                                           "once; planned habit 2 of the list now has the id 3");
        const Repo repo(m_storage);
        const QList<FutureHabit> expected = {FutureHabit(2, u"A"_s), FutureHabit(3, u"B"_s),
                                             FutureHabit(1, u"C"_s)};
        QCOMPARE(repo.getFutureHabits(), expected);
        QCOMPARE(m_storage->getString(StorageKeys::futureHabits),
                 FutureHabitMapper::toJsonString(expected));
        QCOMPARE(repo.getNextFutureHabitId(), 4);
    }

    // Records at the largest possible id leave the counter stuck there, and the fresh ids are
    // the free ones from 1 up. Looking for each from 1 again took minutes for a long list; the
    // look goes on from where the one before ended.
    void duplicatesOfTheLargestIdAreRepairedQuickly() {
        // Large enough that a search starting from 1 for each record, whose cost grows with the
        // square of the count, would run far past the time limit.
        constexpr int count = 100000;
        QString text = u"["_s;
        for (int i = 0; i < count; ++i)
            text += (i == 0 ? u""_s : u","_s) + u"{\"id\":9223372036854775807,\"name\":\"P\"}"_s;
        text += u']';
        m_storage->setString(StorageKeys::futureHabits, text);
        // Started after the text is built and stored, so only the reading with its repair is
        // timed.
        QElapsedTimer timer;
        timer.start();
        const QList<FutureHabit> read = Repo(m_storage).getFutureHabits();
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(read.size(), count);
        // The first record keeps 2^63 - 1, after which no larger id exists. The other 99999 get 1,
        // 2, 3 and so on, and the last one has the id 99999.
        QCOMPARE(read.at(0).id(), std::numeric_limits<qint64>::max());
        QCOMPARE(read.at(1).id(), 1);
        QCOMPARE(read.last().id(), count - 1);
        // A wide bound, meant to tell a single pass from a repeated search and not to measure
        // speed. The time taken is put into the message.
        QVERIFY2(elapsed < 5000, qPrintable(u"took %1 ms"_s.arg(elapsed)));
    }
};

// Provides main() with a QCoreApplication, so the tests need no display. The include below brings
// in the meta-object code, which is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestRepo)
#include "tst_repo.moc"
