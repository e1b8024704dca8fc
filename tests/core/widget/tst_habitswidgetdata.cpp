// The home-screen list data and the requests of the foreground channel, played message by
// message from the native side.
#include "domain/repo.h"
#include "domain/thestate.h"
#include "entity/gradients.h"
#include "nativeside.h"
#include "platform_plugins/pluginservices.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "startup/testhooks.h"
#include "widget/habitswidgetdata.h"

#include <QTest>

namespace {

// Every habit in these tests starts relative to this date, and initTestCase() sets the program's
// clock to the same day, so the current step is a fixed index that doesn't move with the calendar.
const GDate today(2023, 3, 15);
const QString fg = QStringLiteral("app.channel.fg_channel");

// The habit starts `daysSinceStart` days before `today` and `progress` holds one count per day.
// With the default of 2, today is index 2, so {3, 3, 2} means two full days and 2 open items
// today, while {1, 1} has no entry for today yet.
Habit daily(qint64 id, int times, const QList<int>& progress, int daysSinceStart = 2,
            int stepsCount = 21, bool archived = false) {
    return Habit(HabitFields{.id = id,
                             .name = QStringLiteral("Habit %1").arg(id),
                             .start = today.subtractDays(daysSinceStart),
                             .progress = progress,
                             .period = HabitPeriodSeveralInDays(1, times),
                             .stepsCount = stepsCount,
                             .gradientIndex = 3,
                             .letters = QStringLiteral("TOPWORK"),
                             .archived = archived});
}

// A habit without a period has no daily steps, so its progress is counted against `stepsCount` as
// a whole. The parentheses in QList<int>(openSteps, 1) matter: 5 gives five entries of 1, whereas
// braces would give the two entries 5 and 1.
Habit withoutPeriod(qint64 id, int openSteps, int stepsCount) {
    return Habit(HabitFields{.id = id,
                             .name = QStringLiteral("Free %1").arg(id),
                             .start = today,
                             .progress = QList<int>(openSteps, 1),
                             .period = HabitPeriodNothing(),
                             .stepsCount = stepsCount,
                             .letters = QStringLiteral("TOPWORK")});
}

// A state over an in-memory store holding `habits`.
std::unique_ptr<TheState> stateWith(const QList<Habit>& habits) {
    // The Repo that saves and the Repo handed to the state share this one storage object. Both
    // writes happen before TheState is built, so the state is constructed over a store that
    // already holds the habits and the version.
    auto storage = std::make_shared<StorageMap>();
    Repo(storage).saveHabits(habits);
    storage->setInt(StorageKeys::habitsVersion, 4);
    return std::make_unique<TheState>(
        std::make_shared<Repo>(storage),
        std::make_shared<NotificationsFacade>(std::make_shared<NotificationChannelStub>()),
        PackageInfo{QStringLiteral("1.23.0"), 68}, std::make_shared<AnalyticsStub>(),
        std::make_shared<FeatureManager>(true), std::make_shared<InAppReviewStub>(),
        std::make_shared<InAppUpdateStub>());
}

Json args(std::initializer_list<std::pair<const char*, Json>> members) {
    // Starting from an explicit object makes an empty member list give {} and not null. A key
    // given twice keeps its last value.
    Json object = Json::object();
    for (const auto& [key, value] : members)
        object[key] = value;
    return object;
}

// The foreground channel wired to a state, as the active habits screen wires it.
struct Foreground {
    // The order of these members matters. The channel is built on the messenger of `native`, and
    // its callbacks use `state` through a plain pointer. Members are destroyed in reverse order,
    // so `native` goes last.
    NativeSide native;
    std::unique_ptr<TheState> state;
    std::shared_ptr<FgChannelImpl> channel;

    explicit Foreground(const QList<Habit>& habits)
        : state(stateWith(habits)) {
        // Listening has to start before init(), because init() already sends messages to the
        // native side.
        native.listen(fg);
        channel = std::make_shared<FgChannelImpl>(native.messenger);
        // The channel's callbacks get a plain pointer while the state's update callback below
        // holds the channel by shared pointer. Ownership therefore runs one way, from state to
        // channel, and forms no cycle that would keep both alive.
        TheState* s = state.get();
        channel->init(
            [] { return qint64(42); }, [s] { return s->activeHabits(); },
            [s](qint64 id, bool onlyIncrement) { s->trackHabitCurrentStep(id, onlyIncrement); });
        state->setOnHabitsListUpdated([c = channel] { c->updateHabitsListWidgets(); });
        // Drops what init() sent, so a test can compare the full list of received messages with
        // just those its own requests caused.
        native.received.clear();
    }
    // The result of findHabit() is dereferenced unchecked, so pass the id of a habit that was
    // given to the constructor.
    QList<int> progress(qint64 id) const { return state->findHabit(id)->progress(); }
};

} // namespace

Q_DECLARE_METATYPE(Habit)

class TestHabitsWidgetData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The hook stays in place for the whole run. Without it the current step would depend on
        // the real date and the expected counts would fail on another day.
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 0)); };
    }
    // Runs before each test function and each data row, which lets a test compare the complete
    // list of log lines.
    void init() { m_log = RecordingLogger::install(); }

    void itemOfHabit_data() {
        QTest::addColumn<Habit>("habit");
        QTest::addColumn<bool>("showProgress");
        QTest::addColumn<int>("openItems");
        QTest::addColumn<int>("itemsInStep");
        // Without a period the whole habit acts as one step: five open entries out of 21 give 5
        // and 21.
        QTest::newRow("no period, 5 of 21 open") << withoutPeriod(1, 5, 21) << true << 5 << 21;
        QTest::newRow("3 a day, 2 today") << daily(1, 3, {3, 3, 2}) << true << 2 << 3;
        // {1, 1} ends at yesterday, so the missing entry for index 2 has to read as 0 open items.
        QTest::newRow("once a day, nothing today") << daily(1, 1, {1, 1}) << true << 0 << 1;
        // Start two days ago with 3 steps puts today on index 2, the last valid one, so progress
        // is still shown although all steps are full.
        QTest::newRow("finished, today the last step")
            << daily(1, 1, {1, 1, 1}, 2, 3) << true << 1 << 1;
        // The same three full steps, but started five days ago: today is index 5, past the last
        // index 2. Progress is hidden and the open count is 0, while the step size stays 1.
        QTest::newRow("finished, today past the steps")
            << daily(1, 1, {1, 1, 1}, 5, 3) << false << 0 << 1;
        // Once all 4 steps are open there is nothing left to do, so progress is hidden, but the
        // counts still report 4 of 4.
        QTest::newRow("no period, all open") << withoutPeriod(1, 4, 4) << false << 4 << 4;
    }
    void itemOfHabit() {
        QFETCH(Habit, habit);
        const HabitWidgetItem item = HabitWidgetItem::fromHabit(habit);
        QCOMPARE(item.id, habit.id());
        QCOMPARE(item.name, habit.name());
        // Opaque colours exceed the range of a signed 32-bit integer, so they are compared as
        // qint64 and stay positive.
        QCOMPARE(item.colorInt, qint64(startColor(habit.gradientIndex())));
        QTEST(item.showProgress, "showProgress");
        // QTEST needs the value to have exactly the type of the column, hence the casts to int.
        QTEST(int(item.openItemsInCurrentStep), "openItems");
        QTEST(int(item.itemsInStep), "itemsInStep");
    }

    void jsonKeepsMemberOrderAndIsCompact() {
        QCOMPARE(getHabitsListWidgetDataJson({}), QStringLiteral("{\"habits\":[]}"));
        // The comparison covers the full list of lines, so the call must log once, with the very
        // text it returns.
        QCOMPARE(m_log->lines,
                 QStringList{QStringLiteral("getHabitsListWidgetDataJson {\"habits\":[]}")});

        // The values are picked for their edge cases: quotes that need escaping, an emoji that
        // must stay as it is, a colour above 2147483647, a negative id, and a null name that must
        // become an empty JSON string.
        HabitsListWidgetData data{
            {HabitWidgetItem{7, QStringLiteral("Run \"far\" 🏃"), 4294198070, true, 2, 3},
             HabitWidgetItem{-1, QString(), 0, false, 0, 21}}};
        QCOMPARE(
            data.toJson(),
            QStringLiteral(
                "{\"habits\":[{\"id\":7,\"name\":\"Run \\\"far\\\" 🏃\",\"colorInt\":4294198070,"
                "\"showProgress\":true,\"openItemsInCurrentStep\":2,\"itemsInStep\":3},"
                "{\"id\":-1,\"name\":\"\",\"colorInt\":0,\"showProgress\":false,"
                "\"openItemsInCurrentStep\":0,\"itemsInStep\":21}]}"));
    }

    void recordsCompareByValueAndPrint() {
        // The name contains %1 on purpose. If toString() filled its text by chained arg() calls, a
        // later value would replace the marker inside the name.
        const HabitWidgetItem item{1, QStringLiteral("Read %1"), 4278190080, false, 0, 1};
        HabitWidgetItem other = item;
        QCOMPARE(other, item);
        other.showProgress = true;
        QVERIFY(!(other == item));
        QCOMPARE(item.toString(),
                 QStringLiteral("HabitWidgetItem{id: 1, name: Read %1, colorInt: 4278190080, "
                                "showProgress: false, openItemsInCurrentStep: 0, itemsInStep: 1}"));
        QCOMPARE((HabitsListWidgetData{{item}}), (HabitsListWidgetData{{item}}));
        QVERIFY(!(HabitsListWidgetData{{item}} == HabitsListWidgetData{}));
        QCOMPARE(HabitsListWidgetData{}.toString(),
                 QStringLiteral("HabitsListWidgetData{habits: []}"));
        QCOMPARE((HabitsListWidgetData{{item, item}}).toString(),
                 QStringLiteral("HabitsListWidgetData{habits: [") + item.toString() +
                     QStringLiteral(", ") + item.toString() + QStringLiteral("]}"));
    }

    void initAnnouncesTheApplication() {
        NativeSide native;
        native.listen(fg);
        FgChannelImpl channel(native.messenger);
        // The handle callback returns 42, which must show up in the first message.
        channel.init([] { return qint64(42); }, [] { return QList<Habit>(); }, [](qint64, bool) {});
        channel.updateHabitsListWidgets();
        // The order is part of the check: the handle goes out before `initialized`, and the widget
        // update follows only from the explicit call. The trailing null is the message's
        // arguments.
        QCOMPARE(native.receivedTexts(),
                 (QStringList{fg + QStringLiteral(" saveBgMainHandle {\"bgMainHandle\":42}"),
                              fg + QStringLiteral(" initialized null"),
                              fg + QStringLiteral(" updateHabitsListWidgets null")}));
    }

    void listDataLeavesOutArchivedHabits() {
        // Habit 2 is the archived one, set by the last argument, and sits between two active
        // habits, so the check also covers the order of those that remain.
        Foreground f({daily(1, 1, {1}), daily(2, 1, {}, 2, 21, true), withoutPeriod(3, 5, 21)});
        const auto answer = f.native.call(fg, QStringLiteral("getHabitsListWidgetData"));
        // The outer check means that a reply has arrived at all, the inner one that it is a
        // success and not an error.
        QVERIFY(answer->has_value() && (*answer)->isSuccess());
        // The reply's value is a string that contains JSON text, not a nested object, so it is
        // compared character by character.
        const QString json = QString::fromStdString((*answer)->value.get<std::string>());
        // The expected items come from the same fromHabit() as the reply. This test therefore
        // checks which habits are chosen and in what order; itemOfHabit() checks their contents.
        const HabitsListWidgetData expected{{HabitWidgetItem::fromHabit(*f.state->findHabit(1)),
                                             HabitWidgetItem::fromHabit(*f.state->findHabit(3))}};
        QCOMPARE(json, expected.toJson());
        QVERIFY(!json.contains(QStringLiteral("\"id\":2")));
        QVERIFY(
            m_log->lines.contains(QStringLiteral("fg_channel begin getHabitsListWidgetData null")));

        // With nothing but an archived habit the request still succeeds and carries an empty list.
        Foreground empty({daily(2, 1, {}, 2, 21, true)});
        QCOMPARE(QString::fromStdString(
                     (*empty.native.call(fg, QStringLiteral("getHabitsListWidgetData")))
                         ->value.get<std::string>()),
                 QStringLiteral("{\"habits\":[]}"));
    }

    void trackHabitOpensOnceAndEchoesEachToken() {
        Foreground f({daily(1, 1, {1, 1})});
        // Holding the native side's reply to this message keeps the request in its middle state,
        // so the checks below can look at it before it completes.
        f.native.hold(fg, QStringLiteral("trackHabitConsumed"));
        const auto first = f.native.call(fg, QStringLiteral("trackHabit"),
                                         args({{"habitId", 1}, {"token", "t-1"}}));
        // The request is answered only after the token has been handed back.
        QVERIFY(!first->has_value());
        // The step is already open while the reply to the token is still outstanding, so tracking
        // comes before the token goes back.
        QCOMPARE(f.progress(1), (QList<int>{1, 1, 1}));
        QCOMPARE(f.native.held.size(), 1);
        // Releasing the held reply is what completes the first request, with null as its value.
        f.native.held.takeFirst()(MethodCodec::encodeResponse(MethodResponse::success()));
        QVERIFY(first->has_value() && (*first)->isSuccess() && (*first)->value.is_null());

        // A second request with a new token finds today's step already at 1 of 1. It must leave
        // the progress alone and still succeed.
        const auto second = f.native.call(fg, QStringLiteral("trackHabit"),
                                          args({{"habitId", 1}, {"token", "t-2"}}));
        f.native.held.takeFirst()(MethodCodec::encodeResponse(MethodResponse::success()));
        QVERIFY(second->has_value() && (*second)->isSuccess());
        QCOMPARE(f.progress(1), (QList<int>{1, 1, 1}));
        // There is one widget update for two requests, because the second changed nothing, yet
        // each token is handed back once and in order.
        QCOMPARE(f.native.receivedTexts(),
                 (QStringList{fg + QStringLiteral(" updateHabitsListWidgets null"),
                              fg + QStringLiteral(" trackHabitConsumed {\"token\":\"t-1\"}"),
                              fg + QStringLiteral(" trackHabitConsumed {\"token\":\"t-2\"}")}));
        QVERIFY(m_log->lines.contains(
            QStringLiteral("fg_channel begin trackHabit {\"habitId\":1,\"token\":\"t-1\"}")));
    }

    void trackHabitFillsAStepOfThreeAndStops() {
        Foreground f({daily(1, 3, {3, 3})});
        // Each call adds one item to today's step: 1, 2, 3. The fourth finds 3 of 3 and leaves it
        // there, so repeated requests neither overflow nor reset the step.
        const QList<QList<int>> expected{{3, 3, 1}, {3, 3, 2}, {3, 3, 3}, {3, 3, 3}};
        for (int i = 0; i < 4; ++i) {
            const auto answer = f.native.call(fg, QStringLiteral("trackHabit"),
                                              args({{"habitId", 1}, {"token", std::to_string(i)}}));
            QVERIFY(answer->has_value() && (*answer)->isSuccess());
            QCOMPARE(f.progress(1), expected.at(i));
        }
    }

    void clickOnCurrentStepClosesAFullStep() {
        Foreground f({daily(1, 1, {1, 1})});
        // Today has no entry yet, so the first click appends one and {1, 1} becomes {1, 1, 1}.
        f.native.call(fg, QStringLiteral("onHabitCurrentStepClicked"), args({{"habitId", 1}}));
        QCOMPARE(f.progress(1), (QList<int>{1, 1, 1}));
        const auto answer =
            f.native.call(fg, QStringLiteral("onHabitCurrentStepClicked"), args({{"habitId", 1}}));
        QVERIFY(answer->has_value() && (*answer)->isSuccess() && (*answer)->value.is_null());
        // Unlike trackHabit, a click on a full step closes it again. value(2, 0) accepts a stored
        // 0 as well as a list shortened to two entries, since both mean nothing is open today.
        QCOMPARE(f.progress(1).value(2, 0), 0);
    }

    // An empty `error` column stands for a successful answer with a null value. Otherwise it holds
    // the expected error code.
    void requestsThatChangeNothingAreStillAnswered_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown habit") << "trackHabit"
                                       << R"({"habitId":99,"token":"x"})"
                                       << "";
        // Habit 2 started five days ago and has three steps, so today is index 5 and there is no
        // step to open.
        QTest::newRow("step past the steps") << "trackHabit"
                                             << R"({"habitId":2,"token":"x"})"
                                             << "";
        QTest::newRow("click unknown habit") << "onHabitCurrentStepClicked"
                                             << R"({"habitId":99})"
                                             << "";
        QTest::newRow("unknown method") << "somethingElse"
                                        << R"({"habitId":1})"
                                        << "";
        QTest::newRow("id as text") << "trackHabit"
                                    << R"({"habitId":"1","token":"x"})"
                                    << "bad-arguments";
        // A fractional id must be refused, not cut down to 1, which would hit an existing habit.
        QTest::newRow("id as real") << "onHabitCurrentStepClicked"
                                    << R"({"habitId":1.5})"
                                    << "bad-arguments";
        QTest::newRow("no token") << "trackHabit"
                                  << R"({"habitId":1})"
                                  << "bad-arguments";
        QTest::newRow("arguments a list") << "trackHabit"
                                          << R"([1,"x"])"
                                          << "bad-arguments";
    }
    void requestsThatChangeNothingAreStillAnswered() {
        QFETCH(QString, method);
        QFETCH(QString, arguments);
        QFETCH(QString, error);
        Foreground f({daily(1, 1, {1, 1}), daily(2, 1, {1, 1, 1}, 5, 3)});
        const auto answer = f.native.call(fg, method, Json::parse(arguments.toStdString()));
        QVERIFY(answer->has_value());
        if (error.isEmpty()) {
            QVERIFY((*answer)->isSuccess());
            QVERIFY((*answer)->value.is_null());
        } else {
            QCOMPARE((*answer)->error->code, error);
        }
        // Checked for each row, so neither a refused request nor an ignored one may touch either
        // habit.
        QCOMPARE(f.progress(1), (QList<int>{1, 1}));
        QCOMPARE(f.progress(2), (QList<int>{1, 1, 1}));
        // The token of a request that changed nothing still goes back.
        QCOMPARE(f.native.receivedTexts().contains(
                     fg + QStringLiteral(" trackHabitConsumed {\"token\":\"x\"}")),
                 error.isEmpty() && method == QLatin1String("trackHabit"));
    }

    void failingTrackerFailsTheAnswer() {
        NativeSide native;
        native.listen(fg);
        FgChannelImpl channel(native.messenger);
        // The exception comes out of the tracking callback, inside the handling of the request,
        // and its text must become the message of the error reply.
        channel.init([] { return qint64(0); }, [] { return QList<Habit>(); },
                     [](qint64, bool) { throw std::runtime_error("disk full"); });
        const auto answer =
            native.call(fg, QStringLiteral("trackHabit"), args({{"habitId", 1}, {"token", "t"}}));
        QVERIFY(answer->has_value() && !(*answer)->isSuccess());
        QCOMPARE((*answer)->error->message, QStringLiteral("disk full"));
        // The token must not be handed back when tracking failed, so the channel may send it only
        // after the callback has returned.
        QVERIFY(!native.receivedTexts()
                     .join(QLatin1Char('\n'))
                     .contains(QStringLiteral("trackHabitConsumed")));
    }

private:
    std::shared_ptr<RecordingLogger> m_log;
};

QTEST_GUILESS_MAIN(TestHabitsWidgetData)
#include "tst_habitswidgetdata.moc"
