// The mobile services, each played message by message against the native side, and the
// background entry.
#include "domain/repo.h"
#include "nativeside.h"
#include "platform_plugins/platformplugins.h"
#include "platform_plugins/pluginservices.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"

#include <QTest>

namespace {

// The clock is pinned to this date, and the background test starts its habit one day earlier, so
// the two must move together.
const GDate today(2023, 3, 15);

// Members are assigned one after another, so a repeated key keeps the last value given.
Json args(std::initializer_list<std::pair<const char*, Json>> members) {
    Json object = Json::object();
    for (const auto& [key, value] : members)
        object[key] = value;
    return object;
}

// The native side and the expected texts both build their channel names here, so a test compares
// complete names and not only the last part.
QString channelOf(const char* name) {
    return QStringLiteral("app.channel.") + QLatin1String(name);
}

// Hands out one store prepared by the test.
class FixedStorageProvider final : public StorageProvider {
public:
    explicit FixedStorageProvider(std::shared_ptr<Storage> storage)
        : m_storage(std::move(storage)) {}
    // The same pointer goes out on each call, so a test can fill the store beforehand and read
    // back from it what the code under test wrote.
    std::shared_ptr<Storage> provide() override { return m_storage; }

private:
    std::shared_ptr<Storage> m_storage;
};

} // namespace

// Lets the optional text be a column in dump_data. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestPluginServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Whatever asks the hook for the time sees 09:00 on the fixed date, which keeps results
        // that depend on the current day the same on any machine.
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 0)); };
    }
    // Runs before each test function and each data row. Several tests compare the whole list of
    // logged texts, so they rely on starting with an empty one.
    void init() { m_log = RecordingLogger::install(); }

    // Each outgoing call is recorded as channel, method and arguments as JSON, in the order sent.
    // A method without arguments shows null there, so the comparison checks order, names and
    // argument shape at once.
    void remindNotifications() {
        NativeSide native;
        const QString channel = channelOf("remind_notifications");
        native.listen(channel);
        NotificationChannelImpl notifications(native.messenger);
        // The fields are positional: id 7, habit 3, title, a period of 1 day, start 4 March 2023
        // as 20230304, offset 0 and minute 1200 of the day, which is 20 * 60, or 20:00.
        notifications.setNotification(
            NotificationItem{7, 3, QStringLiteral("Run"), 1, 20230304, 0, 1200});
        notifications.cancelNotification(7);
        notifications.cancelAllShownNotifications();
        // This colour has its top bit set: 0xff2196f3 is 4280391411, more than a signed 32-bit
        // integer holds. The expected JSON shows it must leave as that positive number and not as
        // -14575885.
        notifications.setNotificationsColor(0xff2196f3);
        QCOMPARE(
            native.receivedTexts(),
            (QStringList{
                channel +
                    QStringLiteral(
                        R"( setRepeatingNotification {"id":7,"habitId":3,"contentTitle":"Run",)"
                        R"("periodDays":1,"periodStartDateInt":20230304,"periodOffsetDays":0,"minuteInDay":1200})"),
                channel + QStringLiteral(R"( cancelNotification {"id":7})"),
                channel + QStringLiteral(" cancelAllShownNotifications null"),
                channel + QStringLiteral(R"( setNotificationsColor {"color":4280391411})")}));
        // Four calls were made but only the colour change is logged. The comparison covers the
        // whole log, so a new log message in one of the other three would fail here.
        QCOMPARE(m_log->lines,
                 QStringList{QStringLiteral(
                     "NotificationChannelImpl setNotificationsColor Color(0xff2196f3)")});

        // A failing native call fails the operation, so the facade stops there.
        native.answer(channel, QStringLiteral("cancelNotification"),
                      MethodResponse::failure(QStringLiteral("E"), QStringLiteral("no")));
        QVERIFY_THROWS_EXCEPTION(MethodChannelError, notifications.cancelNotification(8));
        // Nothing listens on this second native side. A call that finds no one to answer ends in
        // the same exception as a failure reply, so callers have one error type to handle.
        NativeSide absent;
        QVERIFY_THROWS_EXCEPTION(
            MethodChannelError,
            NotificationChannelImpl(absent.messenger).cancelAllShownNotifications());
    }

    void newHabitLinks() {
        NativeSide native;
        const QString channel = channelOf("new_habit");
        native.listen(channel);
        LinksHandlerImpl links(native.messenger);
        QList<std::optional<QString>> names;
        // The callback takes an optional, because a link may arrive without a usable name. Calling
        // init also tells the native side that the channel is ready, which is the one message
        // expected below.
        links.init([&names](std::optional<QString> name) { names.append(name); });
        QCOMPARE(native.receivedTexts(),
                 QStringList{channel + QStringLiteral(" onChannelReady null")});

        const auto named =
            native.call(channel, QStringLiteral("newHabit"), args({{"name", "Swim"}}));
        QVERIFY((*named)->isSuccess() && (*named)->value.is_null());
        // The arguments are an array here, not an object, so no name can be read. The callback
        // still runs, with an empty optional, and the call is not dropped.
        native.call(channel, QStringLiteral("newHabit"), Json::parse("[\"Swim\"]"));
        native.call(channel, QStringLiteral("other"), args({{"name", "x"}}));
        // Three calls give two names, because the unknown method never reaches the callback.
        QCOMPARE(names, (QList<std::optional<QString>>{QStringLiteral("Swim"), std::nullopt}));
        // A newHabit call logs twice, first the raw arguments and then the name taken from them
        // between underscores, with null for a missing one. The unknown method logs its arguments
        // alone, hence five entries.
        QCOMPARE(m_log->lines,
                 (QStringList{QStringLiteral(R"(_channelNewHabit newHabit {"name":"Swim"})"),
                              QStringLiteral("_channelNewHabit newHabit _Swim_"),
                              QStringLiteral(R"(_channelNewHabit newHabit ["Swim"])"),
                              QStringLiteral("_channelNewHabit newHabit _null_"),
                              QStringLiteral(R"(_channelNewHabit other {"name":"x"})")}));
    }

    void inAppUpdate() {
        NativeSide native;
        const QString channel = channelOf("in_app_update");
        native.listen(channel);
        InAppUpdateImpl update(native.messenger);
        QStringList reports;
        // The first callback belongs to onReadyToDownload and the second to onReadyToInstall. They
        // report different words, so swapping them would show up in the comparison of reports.
        update.init([&] { reports.append(QStringLiteral("download")); },
                    [&] { reports.append(QStringLiteral("install")); });
        update.downloadUpdate();
        update.installUpdate();
        QCOMPARE(native.receivedTexts(),
                 (QStringList{channel + QStringLiteral(" onChannelReady null"),
                              channel + QStringLiteral(" downloadUpdate null"),
                              channel + QStringLiteral(" installUpdate null")}));
        QVERIFY((*native.call(channel, QStringLiteral("onReadyToDownload")))->isSuccess());
        QVERIFY((*native.call(channel, QStringLiteral("onReadyToInstall")))->isSuccess());
        QCOMPARE(reports, (QStringList{QStringLiteral("download"), QStringLiteral("install")}));

        // Drops what the earlier calls logged, so the comparison below sees the unknown method
        // alone.
        m_log->lines.clear();
        const auto unknown = native.call(channel, QStringLiteral("onFailed"), args({{"code", 5}}));
        // An unknown method gets a failure reply that carries the method's name.
        QCOMPARE((*unknown)->error->message, QStringLiteral("IAU not implemented! onFailed"));
        QCOMPARE(m_log->lines,
                 QStringList{QStringLiteral(R"(InAppUpdateImpl call onFailed {"code":5})")});
        // Still the two reports from before, so the unknown method ran neither callback.
        QCOMPARE(reports.size(), 2);
    }

    // The answers are JSON source text, which is why the text case carries its own quotes: a bare
    // yes would not parse. Only a JSON true counts as yes; false, null and a value of another type
    // all give false without an exception.
    void inAppReview_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("no value") << "null" << false;
        QTest::newRow("not a bool") << "\"yes\"" << false;
    }
    void inAppReview() {
        QFETCH(QString, answer);
        NativeSide native;
        const QString channel = channelOf("in_app_review");
        native.listen(channel);
        const Json value = Json::parse(answer.toStdString());
        // Both methods get the same answer, so one data row checks that they read it by the same
        // rule.
        native.answer(channel, QStringLiteral("prepareReview"), MethodResponse::success(value));
        native.answer(channel, QStringLiteral("showReview"), MethodResponse::success(value));
        InAppReviewImpl review(native.messenger);
        QTEST(review.prepareReview(), "expected");
        QTEST(review.showReview(), "expected");
        QCOMPARE(native.receivedTexts(),
                 (QStringList{channel + QStringLiteral(" prepareReview null"),
                              channel + QStringLiteral(" showReview null")}));
    }

    // An opened text needs an object whose dump member is a string. A null answer, a missing
    // member and a number all come back as an empty optional.
    void dump_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<std::optional<QString>>("opened");
        QTest::newRow("text") << R"({"dump":"abc"})"
                              << std::optional<QString>(QStringLiteral("abc"));
        QTest::newRow("cancelled") << "null" << std::optional<QString>();
        QTest::newRow("no dump member") << "{}" << std::optional<QString>();
        QTest::newRow("dump not text") << R"({"dump":5})" << std::optional<QString>();
    }
    void dump() {
        QFETCH(QString, answer);
        NativeSide native;
        const QString channel = channelOf("dump");
        native.listen(channel);
        // Only open gets a prepared answer. The save below runs on the reply NativeSide gives by
        // itself, and the test expects that to count as SAVED.
        native.answer(channel, QStringLiteral("open"),
                      MethodResponse::success(Json::parse(answer.toStdString())));
        DumpChannelImpl dump(native.messenger);
        // The optional tells a callback that has not run yet from one that has delivered a result.
        std::optional<DumpChannel::SaveResult> saved;
        dump.save(QStringLiteral("TEXT"), QStringLiteral("Top Work 2023-03-15"),
                  [&saved](DumpChannel::SaveResult result) { saved = result; });
        // The result comes through a callback that may run later from the event loop, so the check
        // keeps processing events until it arrives. Reading the value before this point could
        // access an empty optional.
        QTRY_VERIFY(saved.has_value());
        QCOMPARE(*saved, DumpChannel::SaveResult::SAVED);
        std::optional<DumpChannel::Opened> opened;
        dump.open([&opened](DumpChannel::Opened result) { opened = std::move(result); });
        QTRY_VERIFY(opened.has_value());
        QTEST(opened->text, "opened");
        // The error stays empty in all four rows, so a caller cannot tell a cancelled dialog from
        // a malformed answer by looking at it.
        QVERIFY(opened->error.isEmpty());
        QCOMPARE(
            native.receivedTexts(),
            (QStringList{
                channel + QStringLiteral(R"( save {"dump":"TEXT","title":"Top Work 2023-03-15"})"),
                channel + QStringLiteral(" open null")}));
    }

    void platformHoldsEveryChannel() {
        NativeSide native;
        PlatformPlugins platform(
            Env{}, native.messenger,
            std::make_shared<FixedStorageProvider>(std::make_shared<StorageMap>()),
            PackageInfo{QStringLiteral("2.0.0"), 90});
        QCOMPARE(platform.platformChannel().name(), QStringLiteral("app.channel.platform"));
        QCOMPARE(platform.packageInfoProvider()->provide().versionCode, 90);
        // Two calls give two different objects, so code that needs to keep using one instance has
        // to hold on to it.
        QVERIFY(platform.analytics() != platform.analytics());
        // The getters return interfaces; the casts check that the real channel implementations
        // stand behind them.
        QVERIFY(dynamic_cast<FgChannelImpl*>(platform.fgChannel().get()));
        QVERIFY(dynamic_cast<DumpChannelImpl*>(platform.dumpChannel().get()));

        // Errors reported to the crash reporter go to the debug log.
        platform.crashReporter()->logError(QStringLiteral("boom"));
        // The exception must be caught inside runApp and logged by its text. If it escaped, this
        // test would fail before the comparison.
        platform.crashReporter()->runApp([] { throw std::runtime_error("late failure"); });
        QCOMPARE(m_log->lines,
                 (QStringList{QStringLiteral("error boom"), QStringLiteral("error late failure")}));
    }

    void backgroundEntryServesTheList() {
        auto storage = std::make_shared<StorageMap>();
        // The habit started yesterday and has one step done, with one item needed per day. Today's
        // step is therefore still open, and tracking once turns the progress from {1} into {1, 1}.
        // It is saved before bgMain runs, so the entry finds it in the store.
        Repo(storage).saveHabits({Habit(HabitFields{.id = 1,
                                                    .name = QStringLiteral("Read"),
                                                    .start = today.subtractDays(1),
                                                    .progress = {1},
                                                    .period = HabitPeriodSeveralInDays(1, 1),
                                                    .letters = QStringLiteral("TOPWORK")})});
        storage->setInt(StorageKeys::habitsVersion, 4);
        NativeSide native;
        const QString bg = channelOf("bg_channel");
        // Must come before bgMain, which already sends updateHabitsListWidgets while it starts.
        native.listen(bg);
        // The entry passes its Env to this factory, which wires the plugins to the same messenger
        // and store the test holds. The result is kept because the state is read through it
        // further down.
        const auto entry = bgMain(native.messenger, [&](const Env& env) {
            return std::make_shared<PlatformPlugins>(
                env, native.messenger, std::make_shared<FixedStorageProvider>(storage),
                PackageInfo{QStringLiteral("2.0.0"), 90});
        });
        // Logging is off in the background entry; the test listens again from here on.
        m_log = RecordingLogger::install();
        QCOMPARE(native.receivedTexts(),
                 QStringList{bg + QStringLiteral(" updateHabitsListWidgets null")});

        const auto list = native.call(bg, QStringLiteral("getHabitsListWidgetData"));
        // The widget data travels as a string holding JSON, not as a JSON object, so it is
        // searched as text. Nothing is tracked today yet, so 0 of 1 items are counted.
        QVERIFY(QString::fromStdString((*list)->value.get<std::string>())
                    .contains(QStringLiteral(R"("openItemsInCurrentStep":0,"itemsInStep":1)")));
        // The token is returned in trackHabitConsumed, which lets the native side match the
        // confirmation to its request.
        const auto tracked =
            native.call(bg, QStringLiteral("trackHabit"), args({{"habitId", 1}, {"token", "n1"}}));
        QVERIFY((*tracked)->isSuccess());
        QCOMPARE(entry->di->theState->findHabit(1)->progress(), (QList<int>{1, 1}));
        // Skips the start-up message checked above. The widgets are updated first and the token is
        // confirmed after that.
        QCOMPARE(native.receivedTexts().mid(1),
                 (QStringList{bg + QStringLiteral(" updateHabitsListWidgets null"),
                              bg + QStringLiteral(R"( trackHabitConsumed {"token":"n1"})")}));
        // Looks for one entry instead of comparing the whole log, so other messages may be logged
        // around it.
        QVERIFY(m_log->lines.contains(
            QStringLiteral(R"(bg_channel begin trackHabit {"habitId":1,"token":"n1"})")));
        // The store holds the change.
        QCOMPARE(Repo(storage).getHabits().value(0).progress(), (QList<int>{1, 1}));
    }

private:
    std::shared_ptr<RecordingLogger> m_log;
};

// Runs with a core application and no GUI; the waiting checks in dump still get the event loop
// they need.
QTEST_GUILESS_MAIN(TestPluginServices)
#include "tst_pluginservices.moc"
