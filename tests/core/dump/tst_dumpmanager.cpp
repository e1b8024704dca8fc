// Saving the store as a backup text and restoring it: the dump's content, a full restore from
// the same build, and every way a restore is refused without touching the store.
#include "domain/crypto.h"
#include "domain/dumpmanager.h"
#include "domain/repo.h"
#include "l10n/applocalizations.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"

#include <QTest>

using json = nlohmann::ordered_json;

namespace {

// The build handed to each DumpManager here and written into sourceJson(), so an unaltered dump
// carries version code 73 and restores. The version rows put 72, null or another kind in its place
// to break that match.
const PackageInfo kBuild{QStringLiteral("1.24.1"), 73};

// Keeps what it is given to save and answers open() with a prepared text, a reported failure
// (`openFailure`) or an exception (`openError`); with `holdOpen` it keeps the answer for later.
class FakeDumpChannel final : public DumpChannel {
public:
    // Records the text first and then reports success before returning. The test on `done` is
    // needed because calling an empty std::function throws.
    void save(const QString& dump, const QString& title, Saved done) override {
        saved.append(dump);
        titles.append(title);
        if (done)
            done(SaveResult::SAVED);
    }
    // A set `openError` wins over everything else and throws before `done` is called, so the only
    // way the manager hears of it is by catching.
    void open(OpenDone done) override {
        if (!openError.isEmpty())
            throw std::runtime_error(openError.toStdString());
        // A copy of the prepared answer, so a held answer stays what it was when open() was
        // called, whatever the test sets afterwards.
        Opened opened{openAnswer, openFailure};
        // The held lambda owns copies of `done` and `opened`, so it can run after this call has
        // ended, and more than once; channelAnswersLater() runs it twice.
        if (holdOpen)
            pending = [done, opened] { done(opened); };
        else
            done(opened);
    }

    QStringList saved;
    QStringList titles;
    // No value and an empty text are different answers: the row "empty text" stores a null QString
    // here, which still counts as a value, and expects ERROR.
    std::optional<QString> openAnswer;
    QString openFailure;
    QString openError;
    bool holdOpen = false;
    std::function<void()> pending;
};

// Counts "cancel all shown" and lets a test look at the store at that moment; the stub channel
// of the platform does not record that call.
class RemindersRecorder final : public NotificationChannel {
public:
    void setNotification(const NotificationItem&) override {}
    void cancelNotification(qint64) override {}
    // A failing call throws before it counts or runs the hook, so the counter holds only the calls
    // that went through.
    void cancelAllShownNotifications() override {
        if (fail)
            throw std::runtime_error("reminders unavailable");
        ++cancelAllShown;
        // Runs inside the call, before control goes back to the restore, so the hook sees the
        // store exactly as it is when the reminders are cancelled.
        if (onCancelAllShown)
            onCancelAllShown();
    }
    void setNotificationsColor(quint32) override {}

    int cancelAllShown = 0;
    bool fail = false;
    std::function<void()> onCancelAllShown;
};

// The kind that is stored follows the type of the argument, so callers pass qint64, bool, double
// or QString on purpose: the restore checks compare kinds as well as values.
void put(Storage& storage, const QString& key, const StorageValue& value) {
    storage.setValue(key, value);
}

// A readable habit list whose text carries what JSON has to escape and characters outside the
// basic plane.
const QString kHabitsText = QStringLiteral(
    "[{\"id\":1,\"name\":\"Зарядка 🏃\",\"motivation\":null,\"penalty\":null,"
    "\"start\":20240301,\"finish\":null,\"progress\":[1],\"maxProgressFraction\":0.0,"
    "\"period\":{\"type\":4},\"stepsCount\":21,\"gradientIndex\":0,\"reminders\":[],"
    "\"letters\":\"TOPWORK\",\"archived\":false}]");

// A store with a value under every key but "dense_habits"; the density is a double with no
// fraction.
std::shared_ptr<StorageMap> sourceStore() {
    auto s = std::make_shared<StorageMap>();
    put(*s, StorageKeys::habits, kHabitsText);
    put(*s, StorageKeys::nextId, qint64(7));
    put(*s, StorageKeys::habitsVersion, qint64(4));
    put(*s, StorageKeys::lastShownWhatsNewVersionCode, qint64(73));
    put(*s, StorageKeys::futureHabits, QStringLiteral("[]"));
    put(*s, StorageKeys::nextFutureHabitId, qint64(3));
    put(*s, StorageKeys::isDarkTheme, true);
    put(*s, StorageKeys::colorSchemeIndex, qint64(5));
    put(*s, StorageKeys::habitsDensityFraction, 1.0);
    put(*s, StorageKeys::rateUsShowsCount, qint64(2));
    put(*s, StorageKeys::rateUsDone, false);
    put(*s, StorageKeys::animateFinishedHabitBackground, false);
    put(*s, StorageKeys::animateOpenCurrentStepBackground, true);
    put(*s, StorageKeys::tooltipHabitBackgroundAnimationShown, true);
    put(*s, StorageKeys::nextHabitReminderId, qint64(12));
    return s;
}

// A habit list of format version 1, which restores as it is and is migrated when loaded.
const QString kVersion1Habits = QStringLiteral(
    "[{\"id\":5,\"name\":\"Run\",\"start\":\"2021-03-01\",\"created\":\"2021-03-01\","
    "\"progress\":3,\"maxProgress\":3,\"gradientIndex\":1,\"remindEnable\":true,"
    "\"remindTimeMinute\":450,\"letters\":\"TOPWORK\",\"archived\":false}]");

// A store differing from the source under every key, "dense_habits" included.
std::shared_ptr<StorageMap> targetStore() {
    auto s = std::make_shared<StorageMap>();
    put(*s, StorageKeys::habits, QStringLiteral("[]"));
    put(*s, StorageKeys::nextId, qint64(1));
    put(*s, StorageKeys::habitsVersion, qint64(3));
    put(*s, StorageKeys::lastShownWhatsNewVersionCode, qint64(0));
    put(*s, StorageKeys::futureHabits, QStringLiteral("[{\"id\":1}]"));
    put(*s, StorageKeys::nextFutureHabitId, qint64(2));
    put(*s, StorageKeys::isDarkTheme, false);
    put(*s, StorageKeys::colorSchemeIndex, qint64(0));
    // The source has no value for this key, so its dump holds null. A restore that merely passed
    // over nulls would leave this true in place and fail the check that the key is gone.
    put(*s, StorageKeys::denseHabits, true);
    put(*s, StorageKeys::habitsDensityFraction, 0.5);
    put(*s, StorageKeys::rateUsShowsCount, qint64(0));
    put(*s, StorageKeys::rateUsDone, true);
    put(*s, StorageKeys::animateFinishedHabitBackground, true);
    put(*s, StorageKeys::animateOpenCurrentStepBackground, false);
    put(*s, StorageKeys::tooltipHabitBackgroundAnimationShown, false);
    put(*s, StorageKeys::nextHabitReminderId, qint64(1));
    return s;
}

// Every stored key with its kind, so that an integer 1 and a double 1.0 read as different.
QStringList describe(const Storage& storage) {
    // index() picks the name, so the order here must follow the alternatives of StorageValue, and
    // a further alternative would need a further name.
    static const char* const kinds[] = {"int", "text", "bool", "double"};
    QStringList lines;
    for (const QString& key : StorageKeys::all) {
        // A key without a value still gets a line, "absent", so each line keeps its position and a
        // removed key shows up as a difference.
        const std::optional<StorageValue> value = storage.get(key);
        lines.append(key + QStringLiteral(" = ") +
                     (value ? QLatin1String(kinds[value->index()]) + QLatin1Char(' ') +
                                  storageValueToString(*value)
                            : QStringLiteral("absent")));
    }
    // The last line holds the keys as the store lists them. With it, comparing two descriptions
    // also catches a changed order or a stored key that is not in StorageKeys::all.
    lines.append(QStringLiteral("order: ") + storage.keys().join(QLatin1Char(',')));
    return lines;
}

// Takes the 16 key lines and drops the "order" line, since a restored store need not list its keys
// in the source's order. The number must grow with StorageKeys::all, or the last key would go
// uncompared.
QStringList describeValues(const Storage& storage) {
    return describe(storage).mid(0, 16);
}

// The source store's dump content, for tests that alter one member.
json sourceJson() {
    json dump = json::object();
    dump["dump_version_code"] = kBuild.versionCode;
    const auto source = sourceStore();
    for (const QString& key : StorageKeys::all) {
        const auto value = source->get(key);
        // An absent value becomes null instead of being left out, which is how "dense_habits" gets
        // into the dump.
        dump[key.toStdString()] = value ? storageValueToJson(*value) : json(nullptr);
    }
    return dump;
}

// Takes raw text so that tests can scramble what is no valid JSON, or is nested too deeply to be
// built as a json value. The bytes are read as UTF-8.
QString scrambled(const std::string& jsonText) {
    return Crypto::encryptPrintable(QString::fromStdString(jsonText));
}

// dump() without an argument writes the compact one-line form, and ordered_json keeps the members
// in the order they were added.
QString scrambled(const json& dump) {
    return scrambled(dump.dump());
}

// Works on its own copy, so one base dump serves many rows. Replacing an existing member keeps its
// place, which the rows for the first and the last member rely on.
json with(json dump, const char* member, const json& value) {
    dump[member] = value;
    return dump;
}

// Erasing takes the member out altogether, which differs from setting it to null; both cases have
// their own row for the version code.
json without(json dump, const char* member) {
    dump.erase(member);
    return dump;
}

// Each restore reports exactly once; the count is kept to check that.
struct Outcome {
    QList<RestoreDumpResult> results;
    int asked = 0;
};

} // namespace

// Lets QTest carry the result in data columns. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RestoreDumpResult)

class TestDumpManager : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingLogger> m_log;
    // Shared with the managers, so a test can still read what was saved, or run a held answer,
    // after the manager itself is gone.
    std::shared_ptr<FakeDumpChannel> m_channel;
    std::shared_ptr<RemindersRecorder> m_reminders;

    // Returns a fresh manager by value. Tests call it as a temporary that dies at the end of the
    // statement, so any answer given in a later statement arrives when the manager no longer
    // exists.
    DumpManager manager(std::shared_ptr<Storage> storage,
                        std::shared_ptr<DumpChannel> channel = nullptr) const {
        return DumpManager(channel ? std::move(channel) : m_channel, std::move(storage), kBuild,
                           std::make_shared<NotificationsFacade>(m_reminders));
    }

private Q_SLOTS:
    // QTest runs this before every test function and again for every data row, so counters, saved
    // texts and the log start empty each time.
    void init() {
        m_log = RecordingLogger::install();
        m_channel = std::make_shared<FakeDumpChannel>();
        m_reminders = std::make_shared<RemindersRecorder>();
    }

    void dumpHoldsTheVersionAndEveryKeyInOrder() {
        manager(sourceStore()).sendDump(QStringLiteral("Backup Top Work"));

        QCOMPARE(m_channel->titles, QStringList{QStringLiteral("Backup Top Work")});
        QCOMPARE(m_channel->saved.size(), 1);
        QCOMPARE(
            Crypto::decryptPrintable(m_channel->saved.first()),
            QStringLiteral("{\"dump_version_code\":73,\"habits\":") +
                // Only the quotes of the list's text need escaping.
                QLatin1Char('"') + QString(kHabitsText).replace(u'"', QStringLiteral("\\\"")) +
                QLatin1Char('"') +
                QStringLiteral(
                    ",\"next_id\":7,\"habits_version\":4,\"last_shown_whats_new_version_code\":73,"
                    "\"future_habits\":\"[]\",\"next_future_habit_id\":3,\"is_dark_theme\":true,"
                    "\"color_scheme_index\":5,\"dense_habits\":null,"
                    "\"habits_density_fraction\":1.0,\"rate_us_shows_count\":2,"
                    "\"rate_us_done\":false,\"animate_finished_habit_background\":false,"
                    "\"animate_open_current_step_background\":true,"
                    "\"KEY_TOOLTIP_HABIT_BACKGROUND_ANIMATION_SHOWN\":true,"
                    "\"next_habit_reminder_id\":12}"));
    }

    // A value of another kind than its key's (put into the store file by hand or by another
    // program) reads as absent on this device. The backup says just that, instead of carrying a
    // value that makes every restore of it fail.
    void valueOfAnotherKindIsSavedAsAbsent() {
        const auto source = sourceStore();
        put(*source, StorageKeys::habitsDensityFraction, qint64(1));
        put(*source, StorageKeys::isDarkTheme, qint64(1));
        put(*source, StorageKeys::nextHabitReminderId, QStringLiteral("12"));
        manager(source).sendDump(QString());
        m_channel->openAnswer = m_channel->saved.first();

        const auto target = targetStore();
        QCOMPARE(manager(target).restoreDump([] { return true; }), RestoreDumpResult::SUCCESS);
        QVERIFY(!target->get(StorageKeys::habitsDensityFraction));
        QVERIFY(!target->get(StorageKeys::isDarkTheme));
        QVERIFY(!target->get(StorageKeys::nextHabitReminderId));
        QCOMPARE(Repo(target).habitsDensityFraction().get(),
                 Repo(source).habitsDensityFraction().get());
        QCOMPARE(Repo(target).isDark().get(), Repo(source).isDark().get());
        QCOMPARE(target->getString(StorageKeys::habits), kHabitsText);
    }

    // Two separate managers write the same store, so nothing that varies from run to run, such as
    // a time or a random start, may enter the text.
    void sameStoreGivesTheSameDump() {
        const auto storage = sourceStore();
        manager(storage).sendDump(QString());
        manager(storage).sendDump(QString());
        QCOMPARE(m_channel->saved.size(), 2);
        QCOMPARE(m_channel->saved.at(1), m_channel->saved.at(0));
    }

    void failingSaveIsReportedAsFailed() {
        class ThrowingChannel final : public DumpChannel {
        public:
            void save(const QString&, const QString&, Saved) override {
                // Throws without calling the callback, so the one FAILED in the results can come
                // only from the manager, which has to catch this, log its text and report.
                throw std::runtime_error("share sheet gone");
            }
            void open(OpenDone) override {}
        };
        QList<DumpChannel::SaveResult> results;
        manager(sourceStore(), std::make_shared<ThrowingChannel>())
            .sendDump(QString(), [&](DumpChannel::SaveResult r) { results.append(r); });
        QVERIFY(m_log->lines.join(QLatin1Char('\n')).contains(QLatin1String("share sheet gone")));
        // A save that failed must not look like one that worked.
        QCOMPARE(results, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::FAILED});
    }

    void restoresEveryKeyFromTheSameBuild() {
        const auto source = sourceStore();
        manager(source).sendDump(QString());
        // The dump just written becomes the text the channel hands back, so saving and restoring
        // are tested against each other.
        m_channel->openAnswer = m_channel->saved.first();

        const auto target = targetStore();
        const QStringList before = describe(*target);
        QStringList atCancel;
        // Takes a picture of the store at the moment the reminders are cancelled. If it equals
        // `before`, no key had been written by then.
        m_reminders->onCancelAllShown = [&] { atCancel = describe(*target); };
        int asked = 0;
        // This form takes a question that answers at once and returns the result directly; the
        // fake channel also answers within open(), so everything is decided when the call returns.
        const RestoreDumpResult result = manager(target).restoreDump([&] {
            ++asked;
            return true;
        });

        QCOMPARE(result, RestoreDumpResult::SUCCESS);
        QCOMPARE(asked, 1);
        QCOMPARE(describeValues(*target), describeValues(*source));
        QVERIFY(!target->get(StorageKeys::denseHabits));
        // Reminders shown for the old habits go before the first new value is written.
        QCOMPARE(m_reminders->cancelAllShown, 1);
        QCOMPARE(atCancel, before);
    }

    // The question is a dialog that answers later, after the manager that asked is gone.
    void answerArrivesLater_data() {
        // Each row lists the answers given in turn and the reports they must produce.
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QList<RestoreDumpResult>>("results");
        using R = QList<RestoreDumpResult>;
        QTest::newRow("continue") << QList<bool>{true} << true << R{RestoreDumpResult::SUCCESS};
        QTest::newRow("cancel") << QList<bool>{false} << false << R{RestoreDumpResult::CANCELLED};
        // Without an answer the restore stays undecided: no report, and a store left as it was.
        QTest::newRow("never answered") << QList<bool>{} << false << R{};
        // A cancel followed by a yes must stay a cancel. If the second answer still counted, the
        // store would be overwritten after the user had been told nothing happened.
        QTest::newRow("only the first answer counts")
            << QList<bool>{false, true} << false << R{RestoreDumpResult::CANCELLED};
        QTest::newRow("continue twice")
            << QList<bool>{true, true} << true << R{RestoreDumpResult::SUCCESS};
    }
    void answerArrivesLater() {
        QFETCH(QList<bool>, answers);
        QFETCH(bool, restored);
        QFETCH(QList<RestoreDumpResult>, results);
        m_channel->openAnswer = scrambled(sourceJson());
        const auto target = targetStore();
        const QStringList before = describe(*target);

        Outcome outcome;
        DumpManager::Answer answer;
        // The manager is a temporary and is destroyed at the end of this statement, so the stored
        // `answer` must itself keep alive the store, the parsed values and the report callback.
        manager(target).restoreDump(
            [&](DumpManager::Answer a) {
                ++outcome.asked;
                answer = std::move(a);
            },
            [&](RestoreDumpResult r) { outcome.results.append(r); });
        // Before any answer the question has been put once, but nothing is reported and nothing is
        // written.
        QCOMPARE(outcome.asked, 1);
        QVERIFY(outcome.results.isEmpty());
        QCOMPARE(describe(*target), before);

        for (bool a : answers)
            answer(a);
        QCOMPARE(outcome.results, results);
        if (restored)
            QCOMPARE(describeValues(*target), describeValues(*sourceStore()));
        else
            QCOMPARE(describe(*target), before);
        // Reminders are cancelled once for a restore, even when "continue" comes twice, and not at
        // all when the user cancels or stays silent.
        QCOMPARE(m_reminders->cancelAllShown, restored ? 1 : 0);
    }

    void refusedBackupChangesNothing_data() {
        const QString alphabet = Crypto::alphabet();
        const QString valid = scrambled(sourceJson());
        const json dump = sourceJson();
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("openError");
        QTest::addColumn<RestoreDumpResult>("expected");
        const auto row = [](const char* name, const QString& text, RestoreDumpResult expected) {
            QTest::newRow(name) << text << QString() << expected;
        };
        const auto E = RestoreDumpResult::ERROR;
        const auto V = RestoreDumpResult::VERSIONS_CONFLICT;

        QTest::newRow("channel error") << QString() << QStringLiteral("no file picker") << E;
        row("one character too many", valid + alphabet.at(0), E);
        row("one character short", valid.chopped(1), E);
        row("character outside the alphabet", QString(valid).replace(7, 1, QLatin1Char('-')), E);
        row("Cyrillic character", QString(valid).replace(7, 1, QStringLiteral("ж")), E);
        row("triple above 65535", QString(3, alphabet.at(61)) + valid, E);
        row("empty text", QString(), E);
        row("not JSON", Crypto::encryptPrintable(valid), E);
        row("cut JSON", scrambled(dump.dump().substr(0, 40)), E);
        row("list", scrambled(json::array({73})), E);
        row("number", scrambled(json(73)), E);
        row("version missing", scrambled(without(dump, "dump_version_code")), V);
        row("version null", scrambled(with(dump, "dump_version_code", nullptr)), V);
        row("other version", scrambled(with(dump, "dump_version_code", 72)), V);
        row("version beyond 64 bits",
            scrambled(with(dump, "dump_version_code", std::uint64_t(18446744073709551615ULL))), V);
        row("version as text", scrambled(with(dump, "dump_version_code", "73")), E);
        row("version as real", scrambled(with(dump, "dump_version_code", 73.0)), E);
        row("version as bool", scrambled(with(dump, "dump_version_code", true)), E);
        row("list member first", scrambled(with(dump, "habits", json::array({1}))), E);
        row("object member last",
            scrambled(with(dump, "next_habit_reminder_id", json::object({{"id", 1}}))), E);
        row("integer beyond 64 bits",
            scrambled(with(dump, "next_id", std::uint64_t(18446744073709551615ULL))), E);
        row("other version and a list member",
            scrambled(with(with(dump, "habits", json::array()), "dump_version_code", 72)), V);
        // A counter of the wrong kind would read as absent and hand out ids that are taken.
        row("habit counter as real", scrambled(with(dump, "next_id", 3.0)), E);
        row("habit counter as text", scrambled(with(dump, "next_id", "3")), E);
        row("planned counter as real", scrambled(with(dump, "next_future_habit_id", 3.0)), E);
        row("reminder counter as text", scrambled(with(dump, "next_habit_reminder_id", "12")), E);
        row("reminder counter as bool", scrambled(with(dump, "next_habit_reminder_id", true)), E);
        row("habit list as number", scrambled(with(dump, "habits", 1)), E);
        row("theme as integer", scrambled(with(dump, "is_dark_theme", 1)), E);
        row("density as integer", scrambled(with(dump, "habits_density_fraction", 1)), E);
        // Nesting far beyond the limit: refused by the reader, never copied or written out.
        const std::string deep = std::string(200000, '[') + std::string(200000, ']');
        const std::string text = dump.dump();
        row("deeply nested member",
            scrambled(text.substr(0, text.size() - 1) + ",\"deep\":" + deep + "}"), E);
        row("deeply nested text", scrambled(deep), E);
        row("deeply nested version code", scrambled("{\"dump_version_code\":" + deep + "}"), E);
        // Lists the next load could only set aside: the restore would replace the habits on this
        // device with nothing.
        row("habit list not JSON", scrambled(with(dump, "habits", "[{\"id\":1,")), E);
        row("habit list an object", scrambled(with(dump, "habits", "{}")), E);
        row("habit without its members", scrambled(with(dump, "habits", "[{\"name\":\"A\"}]")), E);
        const auto replaced = [](QString text, const char* from, const char* to) {
            return text.replace(QLatin1String(from), QLatin1String(to)).toStdString();
        };
        row("habit with a member of the wrong type",
            scrambled(with(dump, "habits", replaced(kHabitsText, "\"id\":1", "\"id\":\"1\""))), E);
        row("older habit list that does not migrate",
            scrambled(
                with(with(dump, "habits", replaced(kVersion1Habits, "2021-03-01", "01.03.2021")),
                     "habits_version", 1)),
            E);
        row("habit list at an unknown version", scrambled(with(dump, "habits_version", -1)), E);
        row("planned habits not a list", scrambled(with(dump, "future_habits", "{}")), E);
        row("planned habit without a name", scrambled(with(dump, "future_habits", "[{\"id\":1}]")),
            E);
    }
    void refusedBackupChangesNothing() {
        QFETCH(QString, text);
        QFETCH(QString, openError);
        QFETCH(RestoreDumpResult, expected);
        m_channel->openAnswer = text;
        m_channel->openError = openError;
        const auto target = targetStore();
        const QStringList before = describe(*target);

        Outcome outcome;
        manager(target).restoreDump([&](const DumpManager::Answer&) { ++outcome.asked; },
                                    [&](RestoreDumpResult r) { outcome.results.append(r); });

        QCOMPARE(outcome.results, QList<RestoreDumpResult>{expected});
        QCOMPARE(outcome.asked, 0);
        QCOMPARE(describe(*target), before);
        QCOMPARE(m_reminders->cancelAllShown, 0);
        if (expected == RestoreDumpResult::ERROR)
            QVERIFY(!m_log->lines.isEmpty());
        if (!openError.isEmpty())
            QVERIFY(m_log->lines.join(QLatin1Char('\n')).contains(openError));
    }

    // A backup that went through an editor or a mail program may have gained line breaks and
    // blanks; they are no characters of a backup and change nothing in what it holds.
    void blanksInTheTextAreIgnored_data() {
        const QString valid = scrambled(sourceJson());
        QTest::addColumn<QString>("text");
        QTest::newRow("line break at the end") << valid + QLatin1Char('\n');
        QTest::newRow("Windows line break at the end") << valid + QStringLiteral("\r\n");
        QTest::newRow("blanks around") << QStringLiteral("  \t") + valid + QStringLiteral(" \n\n");
        QString wrapped;
        for (qsizetype i = 0; i < valid.size(); i += 76)
            wrapped += valid.mid(i, 76) + QStringLiteral("\r\n");
        QTest::newRow("lines of 76 characters") << wrapped;
    }
    void blanksInTheTextAreIgnored() {
        QFETCH(QString, text);
        m_channel->openAnswer = text;
        const auto target = targetStore();
        const RestoreDumpResult result = manager(target).restoreDump([] { return true; });
        QCOMPARE(result, RestoreDumpResult::SUCCESS);
        QCOMPARE(describeValues(*target), describeValues(*sourceStore()));
    }

    // A list of an older format is checked by migrating a copy of it: the backup is restored as
    // it is, and the check draws no reminder id of the store.
    void olderHabitListRestoresAsItIs() {
        json dump =
            with(with(sourceJson(), "habits", kVersion1Habits.toStdString()), "habits_version", 1);
        m_channel->openAnswer = scrambled(dump);
        const auto target = targetStore();
        int asked = 0;
        const RestoreDumpResult result = manager(target).restoreDump([&] {
            ++asked;
            return true;
        });
        QCOMPARE(result, RestoreDumpResult::SUCCESS);
        QCOMPARE(asked, 1);
        QCOMPARE(target->getString(StorageKeys::habits), kVersion1Habits);
        QCOMPARE(target->getInt(StorageKeys::habitsVersion), 1);
        QCOMPARE(target->getInt(StorageKeys::nextHabitReminderId), 12);
        // Loading then migrates it.
        const QList<Habit> habits = Repo(target).getHabits();
        QCOMPARE(habits.size(), 1);
        QCOMPARE(habits.at(0).reminders().size(), 1);
        QCOMPARE(habits.at(0).reminders().at(0).id(), 12);
    }

    // Failures after the backup was read: nothing may throw to the caller, and the store stays.
    void laterFailureEndsAsError_data() {
        QTest::addColumn<bool>("confirmThrows");
        QTest::addColumn<bool>("remindersFail");
        QTest::newRow("question fails") << true << false;
        // The question is answered yes and the reminders then throw. They are cancelled before the
        // first write, so the store must still be whole.
        QTest::newRow("reminders fail") << false << true;
    }
    void laterFailureEndsAsError() {
        QFETCH(bool, confirmThrows);
        QFETCH(bool, remindersFail);
        m_channel->openAnswer = scrambled(sourceJson());
        m_reminders->fail = remindersFail;
        const auto target = targetStore();
        const QStringList before = describe(*target);

        const RestoreDumpResult result = manager(target).restoreDump([&]() -> bool {
            if (confirmThrows)
                throw std::runtime_error("dialog failed");
            return true;
        });
        QCOMPARE(result, RestoreDumpResult::ERROR);
        QCOMPARE(describe(*target), before);
        QVERIFY(!m_log->lines.isEmpty());
    }

    // A daily copy of the store is the store's own JSON: no version code, no nulls, perhaps keys
    // this build does not know. It is checked and confirmed like a backup.
    void storeCopyRestoresLikeABackup_data() {
        json copy = without(sourceJson(), "dump_version_code");
        copy.erase("dense_habits");
        copy["a_key_of_a_later_build"] = "kept out";
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("asked");
        QTest::addColumn<RestoreDumpResult>("expected");
        const auto S = RestoreDumpResult::SUCCESS;
        const auto E = RestoreDumpResult::ERROR;
        const auto C = RestoreDumpResult::CANCELLED;
        const QString text = QString::fromStdString(copy.dump(2));
        QTest::newRow("copy") << text << true << 1 << S;
        QTest::newRow("copy after blank lines")
            << QStringLiteral("\n\n  ") + text << true << 1 << S;
        QTest::newRow("copy, cancelled") << text << false << 1 << C;
        QTest::newRow("copy cut short") << text.left(text.size() / 2) << true << 0 << E;
        QTest::newRow("copy with a counter as text")
            << QString::fromStdString(with(copy, "next_id", "7").dump()) << true << 0 << E;
        QTest::newRow("copy with a list value")
            << QString::fromStdString(with(copy, "habits", json::array()).dump()) << true << 0 << E;
        // Any JSON file may be picked; one that holds none of the program's keys is no copy of
        // its store, and restoring it would only remove every value.
        QTest::newRow("empty object") << QStringLiteral("{}") << true << 0 << E;
        QTest::newRow("another program's settings")
            << QStringLiteral("{\"name\":\"notes\",\"version\":\"1.0.0\",\"files\":[]}") << true
            << 0 << E;
        QTest::newRow("copy with an unreadable habit list")
            << QString::fromStdString(with(copy, "habits", "[{\"name\":\"A\"}]").dump()) << true
            << 0 << E;
        QTest::newRow("copy nested too deep")
            << QStringLiteral("{\"habits\":") + QString(5000, QLatin1Char('[')) +
                   QString(5000, QLatin1Char(']')) + QLatin1Char('}')
            << true << 0 << E;
    }
    void storeCopyRestoresLikeABackup() {
        QFETCH(QString, text);
        QFETCH(bool, answer);
        QFETCH(int, asked);
        QFETCH(RestoreDumpResult, expected);
        m_channel->openAnswer = text;
        const auto target = targetStore();
        const QStringList before = describe(*target);

        int questions = 0;
        const RestoreDumpResult result = manager(target).restoreDump([&] {
            ++questions;
            return answer;
        });
        QCOMPARE(result, expected);
        QCOMPARE(questions, asked);
        if (expected == RestoreDumpResult::SUCCESS) {
            QCOMPARE(describeValues(*target), describeValues(*sourceStore()));
            QVERIFY(!target->get(StorageKeys::denseHabits));
            QVERIFY(!target->keys().contains(QStringLiteral("a_key_of_a_later_build")));
        } else {
            QCOMPARE(describe(*target), before);
        }
    }

    // A file that could not be read is an error, not a cancelled restore.
    void unreadableFileIsAnError() {
        // `openAnswer` keeps no value, so the failure text alone must make this an ERROR.
        m_channel->openFailure = QStringLiteral("backup.txt is not UTF-8 text");
        const auto target = targetStore();
        const QStringList before = describe(*target);
        int asked = 0;
        const RestoreDumpResult result = manager(target).restoreDump([&] {
            ++asked;
            return true;
        });
        QCOMPARE(result, RestoreDumpResult::ERROR);
        QCOMPARE(asked, 0);
        QCOMPARE(describe(*target), before);
        // The channel's own reason has to reach the log, as the result says only that something
        // failed.
        QVERIFY(m_log->lines.join(QLatin1Char('\n')).contains(m_channel->openFailure));
    }

    // A file dialog answers after the manager that asked is gone.
    void channelAnswersLater() {
        m_channel->openAnswer = scrambled(sourceJson());
        // Two waits follow each other here: first for the file, then for the user's answer. The
        // manager is already gone during both.
        m_channel->holdOpen = true;
        const auto target = targetStore();
        const QStringList before = describe(*target);
        Outcome outcome;
        DumpManager::Answer answer;
        manager(target).restoreDump(
            [&](DumpManager::Answer a) {
                ++outcome.asked;
                answer = std::move(a);
            },
            [&](RestoreDumpResult r) { outcome.results.append(r); });
        // Until the channel answers there is nothing to ask about, so neither callback has run.
        QCOMPARE(outcome.asked, 0);
        QVERIFY(outcome.results.isEmpty());
        QVERIFY(m_channel->pending);

        // Delivering the file leads to the question and no further; the store changes only after
        // answer(true).
        m_channel->pending();
        QCOMPARE(outcome.asked, 1);
        QCOMPARE(describe(*target), before);
        answer(true);
        QCOMPARE(outcome.results, QList<RestoreDumpResult>{RestoreDumpResult::SUCCESS});
        QCOMPARE(describeValues(*target), describeValues(*sourceStore()));
        // A channel that answers twice changes nothing more.
        m_channel->pending();
        // The second delivery must not even put the question again, or a late yes could overwrite
        // what the user has changed since.
        QCOMPARE(outcome.asked, 1);
        QCOMPARE(outcome.results.size(), 1);
    }

    void desktopChannelCancels() {
        const auto target = targetStore();
        const QStringList before = describe(*target);
        int asked = 0;
        const RestoreDumpResult result =
            manager(target, std::make_shared<DumpChannelStub>()).restoreDump([&] {
                ++asked;
                return true;
            });
        QCOMPARE(result, RestoreDumpResult::CANCELLED);
        QCOMPARE(asked, 0);
        QCOMPARE(describe(*target), before);
        // A cancelled restore has no message at all. This is checked here because resultTexts()
        // cannot tell a missing message from an empty one.
        QVERIFY(!RestoreDumpResultX::message(result, AppLocalizations::en()));
    }

    void resultTexts_data() {
        QTest::addColumn<RestoreDumpResult>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::newRow("success") << RestoreDumpResult::SUCCESS
                                 << QStringLiteral("Backup restored successfully")
                                 << QStringLiteral("RestoreDumpResult.SUCCESS");
        QTest::newRow("versions conflict")
            << RestoreDumpResult::VERSIONS_CONFLICT << QStringLiteral("Incompatible backup version")
            << QStringLiteral("RestoreDumpResult.VERSIONS_CONFLICT");
        QTest::newRow("error") << RestoreDumpResult::ERROR
                               << QStringLiteral("Error restoring backup")
                               << QStringLiteral("RestoreDumpResult.ERROR");
        // The empty string stands for "no message", which value_or() in resultTexts() turns into
        // the same thing.
        QTest::newRow("cancelled") << RestoreDumpResult::CANCELLED << QString()
                                   << QStringLiteral("RestoreDumpResult.CANCELLED");
    }
    void resultTexts() {
        QFETCH(RestoreDumpResult, result);
        QFETCH(QString, message);
        QFETCH(QString, name);
        QCOMPARE(RestoreDumpResultX::message(result, AppLocalizations::en()).value_or(QString()),
                 message);
        QCOMPARE(RestoreDumpResultX::name(result), name);
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDumpManager)
#include "tst_dumpmanager.moc"
