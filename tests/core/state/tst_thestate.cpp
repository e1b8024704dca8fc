// The central state: loading, habit and settings changes, reminders, store review and update.
#include "domain/habitmapper.h"
#include "domain/storageprefs.h"
#include "domain/thestate.h"
#include "entity/colorschemes.h"
#include "platform_stub/platformstub.h"
#include "memorystorageinfolder.h"
#include "recordinglogger.h"
#include "startup/di.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The day the tests run on. initTestCase sets the program's clock to it and habit() counts start
// dates back from it, so both must use this constant for the step indexes to come out right.
const GDate today(2023, 3, 15);

// Keeps every channel call, in order.
class RecordingChannel final : public NotificationChannel {
public:
    void setNotification(const NotificationItem& item) override {
        calls.append(QStringLiteral("set %1").arg(item.id));
        habitOfReminder.insert(item.id, item.habitId);
    }
    // Leaves habitOfReminder alone: the map tells who last owned a reminder id, not whether it is
    // still scheduled. For that, read the order of set and cancel in calls.
    void cancelNotification(qint64 id) override {
        calls.append(QStringLiteral("cancel %1").arg(id));
    }
    void cancelAllShownNotifications() override { calls.append(QStringLiteral("cancelAllShown")); }
    // Padded to eight hex digits, so the alpha byte is always visible in the text, as in "color
    // ff4caf50".
    void setNotificationsColor(quint32 argb) override {
        calls.append(QStringLiteral("color %1").arg(argb, 8, 16, QLatin1Char('0')));
    }
    QStringList calls;
    // The habit each reminder id was last scheduled for.
    QMap<qint64, qint64> habitOfReminder;
};

// A review service that answers as told and notes when it is asked.
class FakeInAppReview final : public InAppReview {
public:
    FakeInAppReview(bool prepare, bool show)
        : m_prepare(prepare)
        , m_show(show) {}
    bool prepareReview() override {
        asked.append(QStringLiteral("prepare"));
        return m_prepare;
    }
    bool showReview() override {
        asked.append(QStringLiteral("show"));
        return m_show;
    }
    QStringList asked;

private:
    bool m_prepare;
    bool m_show;
};

// An update service whose reports the test triggers.
class FakeInAppUpdate final : public InAppUpdate {
public:
    // Only keeps the two callbacks. Until TheState::initIAU() has led here they are empty, and
    // calling an empty std::function throws, so a test must call initIAU() before it triggers a
    // report.
    void init(std::function<void()> onReadyToDownload,
              std::function<void()> onReadyToInstall) override {
        readyToDownload = std::move(onReadyToDownload);
        readyToInstall = std::move(onReadyToInstall);
    }
    void downloadUpdate() override { calls.append(QStringLiteral("download")); }
    void installUpdate() override { calls.append(QStringLiteral("install")); }
    std::function<void()> readyToDownload;
    std::function<void()> readyToInstall;
    QStringList calls;
};

// Builds a habit with one-day periods. With the default of 2 days since the start it began on 13
// March, so today's step has index 2; a negative number puts the start in the future. The
// reminders differ only in their ids, which is what the channel checks compare.
Habit habit(qint64 id, const QList<qint64>& reminderIds = {}, bool archived = false,
            const QList<int>& progress = {}, int daysSinceStart = 2) {
    QList<HabitReminder> reminders;
    for (qint64 reminderId : reminderIds)
        reminders.append(HabitReminderDaily(reminderId, Time(20, 0)));
    return Habit(HabitFields{.id = id,
                             .name = QStringLiteral("Habit %1").arg(id),
                             .start = today.subtractDays(daysSinceStart),
                             .progress = progress,
                             .period = HabitPeriodSeveralInDays(1, 1),
                             .reminders = reminders,
                             .letters = QStringLiteral("TOPWORK"),
                             .archived = archived});
}

QList<qint64> ids(const QList<Habit>& habits) {
    QList<qint64> result;
    for (const Habit& h : habits)
        result.append(h.id());
    return result;
}

// Reads the ids out of the stored JSON without going through a TheState, so a test can compare
// what was saved with what is in memory. A store without the key counts as an empty list.
QList<qint64> storedIds(const Storage& storage) {
    QList<qint64> result;
    for (const Json& object : HabitMapper::parseHabitsJsonString(
             storage.getString(StorageKeys::habits).value_or(QStringLiteral("[]"))))
        result.append(object.at("id").get<qint64>());
    return result;
}

// The services of one run over one store; start() builds the state as start-up does.
struct Fixture {
    std::shared_ptr<Storage> storage = std::make_shared<StorageMap>();
    std::shared_ptr<RecordingChannel> recorder = std::make_shared<RecordingChannel>();
    // The same object as recorder, seen through the interface that start() hands on; it must stand
    // after recorder, which initialises it. A test that puts another channel here gets nothing
    // more in recorder.
    std::shared_ptr<NotificationChannel> channel = recorder;
    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
    std::shared_ptr<FeatureManager> features = std::make_shared<FeatureManager>(true);
    std::shared_ptr<InAppReview> review = std::make_shared<InAppReviewStub>();
    std::shared_ptr<FakeInAppUpdate> update = std::make_shared<FakeInAppUpdate>();
    PackageInfo package{QStringLiteral("1.24.1"), 73};

    // Replaces the stored list; call it before start(), since a running state keeps its own copy
    // in memory.
    void store(const QList<Habit>& habits) const {
        Repo(storage).saveHabits(habits);
        storage->setInt(StorageKeys::habitsVersion, 4);
    }

    // Each call makes a new Repo and a new facade over the shared services. A second call
    // therefore acts as the next run of the program: it knows what the earlier one left in
    // storage, while analytics and channel calls keep adding up.
    std::unique_ptr<TheState> start() const {
        return std::make_unique<TheState>(std::make_shared<Repo>(storage),
                                          std::make_shared<NotificationsFacade>(channel), package,
                                          analytics, features, review, update);
    }

    // Takes the value of the first parameter of each review event. value(0) gives an empty pair
    // for an event without parameters, which shows up as an empty string in the comparison.
    QStringList reviewActions() const {
        QStringList actions;
        for (const auto& event : analytics->eventsNamed(QStringLiteral("inAppReview")))
            actions.append(event.parameters.value(0).second);
        return actions;
    }
};

using OptionalHeader = std::optional<HeaderMessage>;

} // namespace

// The data tables carry these types through addColumn and QFETCH, which need them as meta types.
// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<QList<int>>)

class TestTheState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // Nine in the morning of the fixed day, for the whole test class. Without it today's step
        // would move with the real date and the expected progress lists would fail.
        TestHooks::dateTimeNow = [] { return QDateTime(today.toQDate(), QTime(9, 0)); };
    }

    // The header depends on the version code kept in the store. An empty store shows it and
    // records 73 during the start itself, before anybody closes the header; a second start with 73
    // shows nothing, and 74 is new again.
    void whatsNewOnFirstStartOnly() {
        Fixture f;
        auto first = f.start();
        QVERIFY(first->habitsToShow().isEmpty());
        QCOMPARE(first->headerMessage(), OptionalHeader(HeaderMessage::WHATS_NEW));
        QCOMPARE(TheState::headerMessageText(*first->headerMessage()),
                 QStringLiteral("HeaderMessage.WHATS_NEW"));
        QCOMPARE(f.storage->getInt(StorageKeys::lastShownWhatsNewVersionCode),
                 std::optional<qint64>(73));

        QCOMPARE(f.start()->headerMessage(), OptionalHeader());

        f.package.versionCode = 74;
        QCOMPARE(f.start()->headerMessage(), OptionalHeader(HeaderMessage::WHATS_NEW));
    }

    // A habit starts expanded when it is the one active habit. Archived ones do not count towards
    // that number and are not expanded, even when nothing else is there. Ids are positions plus
    // one, so {true, false} expects id 2.
    void expandedAtStart_data() {
        QTest::addColumn<QList<bool>>("archived");
        QTest::addColumn<QList<qint64>>("expanded");
        QTest::newRow("one habit") << QList<bool>{false} << QList<qint64>{1};
        QTest::newRow("two habits") << QList<bool>{false, false} << QList<qint64>{};
        QTest::newRow("one active beside an archived one")
            << QList<bool>{true, false} << QList<qint64>{2};
        QTest::newRow("only archived") << QList<bool>{true} << QList<qint64>{};
    }
    void expandedAtStart() {
        QFETCH(QList<bool>, archived);
        QFETCH(QList<qint64>, expanded);
        Fixture f;
        QList<Habit> habits;
        for (int i = 0; i < archived.size(); ++i)
            habits.append(habit(i + 1, {}, archived[i]));
        f.store(habits);
        auto s = f.start();
        QList<qint64> actual = s->expandedHabitIds().values();
        // Sorted so that the comparison does not depend on the order in which values() hands out
        // the ids.
        std::sort(actual.begin(), actual.end());
        QCOMPARE(actual, expanded);
    }

    // The two rows take different ways back. Without clearing, the deleted copy still marks the
    // place in the list; after clearPrevHabits it is gone, and the habit has to be inserted again
    // after the id that removeHabit answered.
    void removeThenRestore_data() {
        QTest::addColumn<bool>("clearedBetween");
        QTest::newRow("deleted copy still shown") << false;
        QTest::newRow("after clearPrevHabits") << true;
    }
    void removeThenRestore() {
        QFETCH(bool, clearedBetween);
        Fixture f;
        f.store({habit(1, {11}), habit(2, {12}), habit(3, {13})});
        auto s = f.start();
        // Taken before the removal: from then on findHabit(2) answers the deleted copy, which is
        // not what should be restored.
        const Habit second = *s->findHabit(2);
        // Start-up has already scheduled the reminders of all three habits; dropping those calls
        // leaves just what the removal does.
        f.recorder->calls.clear();

        const std::optional<TheState::RemovedHabit> removed = s->removeHabit(2);
        QVERIFY(removed);
        const std::optional<qint64> afterId = removed->afterId;
        QCOMPARE(afterId, std::optional<qint64>(1));
        QCOMPARE(f.recorder->calls, QStringList{"cancel 12"});
        QVERIFY(s->findHabit(2)->isDeleted());
        // Memory and store differ on purpose here: the list keeps a deleted copy of habit 2, while
        // the saved list is already without it.
        QCOMPARE(storedIds(*f.storage), (QList<qint64>{1, 3}));
        if (clearedBetween) {
            s->clearPrevHabits();
            QCOMPARE(ids(s->habitsToShow()), (QList<qint64>{1, 3}));
        }

        f.recorder->calls.clear();
        s->restoreHabit(second, afterId);
        QCOMPARE(ids(s->habitsToShow()), (QList<qint64>{1, 2, 3}));
        QVERIFY(!s->findHabit(2)->isDeleted());
        // Restoring schedules reminder 12 again and leaves those of the neighbours, 11 and 13,
        // untouched.
        QCOMPARE(f.recorder->calls, QStringList{"set 12"});
        QCOMPARE(storedIds(*f.storage), (QList<qint64>{1, 2, 3}));
    }

    // A review is asked for when a click opens a step and the habit then has 4 or 8 open steps.
    // Three opened steps plus step index 3 makes four; two plus index 2 makes three, which asks
    // for nothing.
    void reviewFlow_data() {
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("step");
        // none: the desktop stub, which declines
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<QStringList>("actions");
        const QList<int> three{1, 1, 1};
        QTest::newRow("4th open step, desktop stub")
            << three << 3 << std::optional<bool>() << QStringList{"triggered"};
        QTest::newRow("4th open step, review shown")
            << three << 3 << std::optional<bool>(true)
            << QStringList{"triggered", "prepared", "completed"};
        QTest::newRow("4th open step, review dismissed")
            << three << 3 << std::optional<bool>(false) << QStringList{"triggered", "prepared"};
        QTest::newRow("8th open step") << QList<int>(7, 1) << 7 << std::optional<bool>(true)
                                       << QStringList{"triggered", "prepared", "completed"};
        QTest::newRow("3rd open step")
            << QList<int>{1, 1} << 2 << std::optional<bool>(true) << QStringList{};
        // Clicking index 4 of five open steps closes it. Four stay open, a number that would
        // trigger after an opening click, so this row shows that the direction of the click
        // matters too.
        QTest::newRow("closing the 5th leaves 4 open")
            << QList<int>(5, 1) << 4 << std::optional<bool>(true) << QStringList{};
    }
    void reviewFlow() {
        QFETCH(QList<int>, progress);
        QFETCH(int, step);
        QFETCH(std::optional<bool>, answer);
        QFETCH(QStringList, actions);
        Fixture f;
        std::shared_ptr<FakeInAppReview> fake;
        // Without an answer the fixture's own stub stays in place, and its flow is expected to end
        // after "triggered".
        if (answer) {
            // The preparation succeeds; the answer is whether the review was completed.
            fake = std::make_shared<FakeInAppReview>(true, *answer);
            f.review = fake;
        }
        auto s = f.start();
        // Started ten days back, so that even step index 7 is not in the future. The habit is the
        // one after the click and is not in the state's list; the flow works from the habit passed
        // in.
        const Habit clicked = habit(1, {}, false, progress, 10).onStepClicked(step);

        QElapsedTimer clock;
        clock.start();
        s->onHabitStepClicked(step, clicked);
        // The trigger is recorded before the call returns. mid(0, 1) keeps the first expected
        // action, or nothing for the rows that must not trigger, so one line checks both kinds.
        QCOMPARE(f.reviewActions(), actions.mid(0, 1));
        if (fake && !actions.isEmpty())
            QCOMPARE(fake->asked, QStringList{"prepare"});

        if (actions.size() > 1) {
            QTRY_COMPARE_WITH_TIMEOUT(f.reviewActions(), actions, 5000);
            // The clock was started before the click, so this bounds the delay from below: the
            // review may be recorded as shown no sooner than two seconds after it. The wait above
            // gives up after five.
            QVERIFY2(clock.elapsed() >= 2000, qPrintable(QString::number(clock.elapsed())));
        } else {
            // Longer than the two-second delay, so a review that should not come would have been
            // recorded by the time the list is compared.
            QTest::qWait(2300);
            QCOMPARE(f.reviewActions(), actions);
        }
    }

    void trackHabitCurrentStep_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("itemsPerStep");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("daysSinceStart");
        QTest::addColumn<int>("stepsCount");
        QTest::addColumn<bool>("onlyIncrement");
        // none: nothing changes, nothing is saved or announced
        QTest::addColumn<std::optional<QList<int>>>("expected");
        using P = std::optional<QList<int>>;
        QTest::newRow("opens today's step")
            << qint64(1) << 1 << QList<int>{1, 1} << 2 << 21 << false << P(QList<int>{1, 1, 1});
        QTest::newRow("onlyIncrement opens it too")
            << qint64(1) << 1 << QList<int>{1, 1} << 2 << 21 << true << P(QList<int>{1, 1, 1});
        // This row and the next use the same fully done step: with onlyIncrement it stays at 1,
        // without it the step goes back to 0.
        QTest::newRow("onlyIncrement keeps an open step")
            << qint64(1) << 1 << QList<int>{1, 1, 1} << 2 << 21 << true << P();
        QTest::newRow("otherwise an open step closes")
            << qint64(1) << 1 << QList<int>{1, 1, 1} << 2 << 21 << false << P(QList<int>{1, 1, 0});
        // Here a step needs two items and today is step index 1, which holds one. One more item
        // makes {2, 2}; the step is completed, not reset.
        QTest::newRow("onlyIncrement adds to a partly done step")
            << qint64(1) << 2 << QList<int>{2, 1} << 1 << 21 << true << P(QList<int>{2, 2});
        // Five days after the start of a daily habit today's index is 5, but three steps end at
        // index 2, so there is no step to change.
        QTest::newRow("past the last step")
            << qint64(1) << 1 << QList<int>{1, 1, 1} << 5 << 3 << false << P();
        // A start two days ahead of today gives no current step yet.
        QTest::newRow("not started yet")
            << qint64(1) << 1 << QList<int>{} << -2 << 21 << false << P();
        // Only habit 1 is stored, so the checks on it show that an unknown id does not touch
        // another habit.
        QTest::newRow("unknown habit") << qint64(9) << 1 << QList<int>{} << 2 << 21 << false << P();
    }
    void trackHabitCurrentStep() {
        QFETCH(qint64, id);
        QFETCH(int, itemsPerStep);
        QFETCH(QList<int>, progress);
        QFETCH(int, daysSinceStart);
        QFETCH(int, stepsCount);
        QFETCH(bool, onlyIncrement);
        QFETCH(std::optional<QList<int>>, expected);
        Fixture f;
        const Habit stored = habit(1, {5}, false, progress, daysSinceStart)
                                 .copy({.period = HabitPeriodSeveralInDays(1, itemsPerStep),
                                        .stepsCount = stepsCount});
        f.store({stored});
        auto s = f.start();
        // Read after the start, so anything start-up itself writes does not count as a change made
        // by the tracking.
        const QString before = *f.storage->getString(StorageKeys::habits);
        QSignalSpy changed(s.get(), &TheState::changed);

        s->trackHabitCurrentStep(id, onlyIncrement);

        // Memory, signal and store must agree: with an expected list all three change, and without
        // one the progress stays as given, nothing is announced and the stored text is the same to
        // the letter.
        QCOMPARE(s->findHabit(1)->progress(), expected.value_or(progress));
        QCOMPARE(changed.isEmpty(), !expected);
        QCOMPARE(*f.storage->getString(StorageKeys::habits) == before, !expected);
    }

    // Two stored habits with one id (a copied habit object, say): a click on one replaced the
    // other by its copy. They now each have an id of their own from the start, so a click changes
    // the one clicked, each reminder is scheduled for its own habit, and nothing is lost.
    void duplicateIdsAreRepairedAtStart() {
        Fixture f;
        // The largest habit id is 2, so the second habit with id 1 becomes 3; the largest reminder
        // id is 7, so its reminder becomes 8. The first holder of an id keeps it, and the order of
        // the list does not change.
        f.store({habit(1, {7}, false, {1}), habit(1, {7}, false, {1, 1}), habit(2, {}, false, {})});
        // Must be announced before start(), which writes the warnings. QTest fails the test if an
        // expected message does not come, so these lines also check the texts, whose positions
        // count from 1.
        QTest::ignoreMessage(QtWarningMsg, "The stored habits have the id 1 more than once; "
                                           "habit 2 of the list now has the id 3");
        QTest::ignoreMessage(QtWarningMsg,
                             "The stored habits have the reminder id 7 more than once; reminder 1 "
                             "of habit 2 of the list now has the id 8");

        auto s = f.start();
        QCOMPARE(ids(s->habitsToShow()), (QList<qint64>{1, 3, 2}));
        QCOMPARE(storedIds(*f.storage), (QList<qint64>{1, 3, 2}));
        QCOMPARE(f.recorder->habitOfReminder, (QMap<qint64, qint64>{{7, 1}, {8, 3}}));

        // Today is step index 2 and habit 1 has one entry, so the list is filled up with a zero
        // for the skipped day: {1} becomes {1, 0, 1}. Habit 3, which once shared the id, keeps its
        // own progress.
        s->trackHabitCurrentStep(1, false);
        QCOMPARE(s->findHabit(1)->progress(), (QList<int>{1, 0, 1}));
        QCOMPARE(s->findHabit(3)->progress(), (QList<int>{1, 1}));
        QCOMPARE(s->findHabit(3)->reminders().constFirst().id(), 8);
        QCOMPARE(f.recorder->habitOfReminder, (QMap<qint64, qint64>{{7, 1}, {8, 3}}));

        // The next start reads what was saved: the same habits, nothing repaired again.
        auto again = f.start();
        QCOMPARE(ids(again->habitsToShow()), (QList<qint64>{1, 3, 2}));
        QCOMPARE(again->findHabit(1)->progress(), (QList<int>{1, 0, 1}));
        QCOMPARE(again->findHabit(3)->progress(), (QList<int>{1, 1}));
        // A new habit takes an id no stored one has.
        QCOMPARE(Repo(f.storage).getNextHabitId(), 4);
    }

    // Setting changes the value that is read back but sends no signal; applying sends one. The
    // last check comes after both calls, so it shows that the value reaches the store, not which
    // of the two writes it.
    void densityRedrawsOnlyWhenApplied() {
        Fixture f;
        auto s = f.start();
        QSignalSpy changed(s.get(), &TheState::changed);
        s->setHabitsDensityFraction(0.3);
        QCOMPARE(s->habitsDensityFraction(), 0.3);
        QVERIFY(changed.isEmpty());
        s->applyHabitsDensityFraction();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.start()->habitsDensityFraction(), 0.3);
    }

    void addHabitGoesFirstExpanded() {
        Fixture f;
        auto stub = std::make_shared<NotificationChannelStub>();
        // Put in place before start(), which hands the channel to the facade. The two stored
        // habits have no reminders, so setItems holds just the two of the added habit.
        f.channel = stub;
        f.store({habit(1), habit(2)});
        auto s = f.start();
        const Habit added = habit(3, {31, 32});
        std::optional<QList<qint64>> shownWhenCreated;
        // Runs inside addHabit, as sender and receiver live in one thread, and so records the list
        // at the moment of the signal: the new habit must already be in it. A failing QCOMPARE
        // leaves only this lambda; shownWhenCreated then stays empty and the comparison below
        // fails as well.
        connect(s.get(), &TheState::habitCreated, this, [&](const Habit& created) {
            QCOMPARE(created, added);
            shownWhenCreated = ids(s->habitsToShow());
        });

        s->addHabit(added);

        QCOMPARE(shownWhenCreated, (QList<qint64>{3, 1, 2}));
        QVERIFY(s->isHabitExpanded(3));
        QVERIFY(!s->isHabitExpanded(1));
        QCOMPARE(storedIds(*f.storage), (QList<qint64>{3, 1, 2}));
        QCOMPARE(stub->setItems.size(), 2);
        QCOMPARE(stub->setItems.at(1).id, 32);
    }

    void addFutureHabitIsAnnounced() {
        Fixture f;
        auto s = f.start();
        QSignalSpy created(s.get(), &TheState::futureHabitCreated);
        s->addFutureHabit(FutureHabit(1, QStringLiteral("Swim")));
        s->addFutureHabit(FutureHabit(2, QStringLiteral("Draw")));
        QCOMPARE(created.size(), 2);
        QCOMPARE(created.at(1).at(0).value<FutureHabit>().name(), QStringLiteral("Draw"));
        // The latest planned habit is stored first, as with habits: Swim was added before Draw but
        // comes after it.
        QCOMPARE(*f.storage->getString(StorageKeys::futureHabits),
                 QStringLiteral("[{\"id\":2,\"name\":\"Draw\"},{\"id\":1,\"name\":\"Swim\"}]"));
    }

    // A screen that redraws on the change must already find the new reminders in place.
    void updateHabitSchedulesBeforeTheListChanges() {
        Fixture f;
        f.store({habit(1, {1, 2})});
        auto s = f.start();
        f.recorder->calls.clear();
        QStringList callsWhenAnnounced;
        // Copies the calls made so far when the signal comes. Had the list changed before the
        // scheduling, the copy would be empty or incomplete.
        connect(s.get(), &TheState::changed, this, [&] { callsWhenAnnounced = f.recorder->calls; });

        s->updateHabit(habit(1, {2, 3}));

        // Reminder 2 is in both versions and is set again, 3 is new, and 1 is left from the old
        // version. Cancelling comes last, so the old schedule is withdrawn only after the new ones
        // have been set.
        QCOMPARE(callsWhenAnnounced, (QStringList{"set 2", "set 3", "cancel 1"}));
        QCOMPARE(s->getPrevHabit(1)->reminders().size(), 2);
        QCOMPARE(s->findHabit(1)->reminders().at(1).id(), 3);
    }

    void updateThatCannotBeScheduledChangesNothing() {
        Fixture f;
        const Habit stored = habit(1, {1});
        f.store({stored});
        auto s = f.start();
        const QString before = *f.storage->getString(StorageKeys::habits);
        QSignalSpy changed(s.get(), &TheState::changed);
        // A reminder for a day of the period on a habit whose period is days of the week:
        // scheduling refuses this pair with NotificationScheduleError. The same pair makes the
        // broken habits of the later tests.
        const Habit broken = stored.copy(
            {.period = HabitPeriodDaysOfWeek({1}),
             .reminders = QList<HabitReminder>{HabitReminderAtDayOfPeriod(1, 2, Time(8, 0))}});

        QVERIFY_THROWS_EXCEPTION(NotificationScheduleError, s->updateHabit(broken));

        // The failure has to leave the habit in memory, the signal and the stored text as they
        // were, so the scheduling must come before the list is changed.
        QCOMPARE(*s->findHabit(1), stored);
        QVERIFY(changed.isEmpty());
        QCOMPARE(*f.storage->getString(StorageKeys::habits), before);
    }

    // Its reminders were withdrawn on removal; a click on the card animating away must not
    // bring back schedules that nothing would ever cancel.
    void aRemovedHabitGetsNoNewSchedules() {
        Fixture f;
        f.store({habit(1, {1}), habit(2, {2})});
        auto s = f.start();
        s->removeHabit(1);
        f.recorder->calls.clear();
        // Between removeHabit and clearPrevHabits, findHabit(1) still answers the deleted copy, so
        // a late click can get this far. Neither call may reach the channel or put habit 1 back
        // into the store.
        s->updateHabit(s->findHabit(1)->onStepClicked(2));
        s->trackHabitCurrentStep(1, false);
        QCOMPARE(f.recorder->calls, QStringList());
        QCOMPARE(storedIds(*f.storage), QList<qint64>{2});
    }

    // Callers announce a change only when the operation says it went through.
    void operationsTellWhetherTheyWentThrough_data() {
        // The four ways to refuse: an id that was never there (9), an id whose deleted copy has
        // been cleared, and a second removal while the deleted copy is still in the list, which
        // has to count as already removed.
        QTest::addColumn<QString>("operation");
        QTest::newRow("update of an unknown habit") << "update unknown";
        QTest::newRow("update of a habit removed and cleared") << "update cleared";
        QTest::newRow("remove of an unknown habit") << "remove unknown";
        QTest::newRow("second remove of a habit") << "remove twice";
    }
    void operationsTellWhetherTheyWentThrough() {
        QFETCH(QString, operation);
        Fixture f;
        f.store({habit(1, {1}), habit(2, {2})});
        auto s = f.start();
        if (operation == QLatin1String("update cleared") ||
            operation == QLatin1String("remove twice")) {
            QVERIFY(s->removeHabit(2));
            if (operation == QLatin1String("update cleared"))
                s->clearPrevHabits();
        }
        // The reference values are taken after the preparing removal and clearing, so those
        // changes are not mistaken for effects of the refused operation.
        const QList<Habit> shown = s->habitsToShow();
        const QString stored = *f.storage->getString(StorageKeys::habits);
        f.recorder->calls.clear();
        QSignalSpy changed(s.get(), &TheState::changed);

        if (operation.startsWith(QLatin1String("update")))
            QVERIFY(
                !s->updateHabit(habit(operation == QLatin1String("update unknown") ? 9 : 2, {5})));
        else
            QVERIFY(!s->removeHabit(operation == QLatin1String("remove unknown") ? 9 : 2));

        QCOMPARE(s->habitsToShow(), shown);
        QVERIFY(changed.isEmpty());
        QCOMPARE(f.recorder->calls, QStringList());
        QCOMPARE(*f.storage->getString(StorageKeys::habits), stored);
    }

    // Reminders that cannot be set leave the habit removed, as the failure says.
    void aRestoreThatCannotBeScheduledLeavesTheHabitRemoved() {
        Fixture f;
        const Habit stored = habit(1, {1});
        f.store({stored, habit(2, {2})});
        auto s = f.start();
        const std::optional<TheState::RemovedHabit> removed = s->removeHabit(1);
        QVERIFY(removed);
        // Takes the deleted copy away too, so the restore has to insert the habit anew. As habit 1
        // stood first, afterId is empty.
        s->clearPrevHabits();
        const Habit broken = stored.copy(
            {.period = HabitPeriodDaysOfWeek({1}),
             .reminders = QList<HabitReminder>{HabitReminderAtDayOfPeriod(1, 2, Time(8, 0))}});
        QSignalSpy changed(s.get(), &TheState::changed);

        QVERIFY_THROWS_EXCEPTION(NotificationScheduleError,
                                 s->restoreHabit(broken, removed->afterId));

        // The exception must come before the habit enters the list: no signal is sent, and neither
        // memory nor store holds more than habit 2.
        QCOMPARE(ids(s->habitsToShow()), QList<qint64>{2});
        QVERIFY(changed.isEmpty());
        QCOMPARE(storedIds(*f.storage), QList<qint64>{2});
    }

    // Lists read the expand animation as a property, and an override reaches them at once.
    void animateExpandFollowsTheFlag() {
        Fixture f;
        f.features = std::make_shared<FeatureManager>(false);
        auto s = f.start();
        QVERIFY(s->animateExpand());
        QSignalSpy notified(s.get(), &TheState::changed);
        // Looked up by name, the way a binding reaches it. A wrong name gives index -1 and an
        // invalid property, which the check for a notify signal then catches.
        const QMetaProperty property =
            s->metaObject()->property(s->metaObject()->indexOfProperty("animateExpand"));
        QVERIFY(property.hasNotifySignal());
        // Bindings read the value again when the notify signal comes. It has to be the same signal
        // that overrideFeatureOn sends, otherwise a list would keep the old animation setting.
        QCOMPARE(property.notifySignal(), QMetaMethod::fromSignal(&TheState::changed));

        s->overrideFeatureOn(Feature::ANIMATE_EXPAND, false);
        QVERIFY(!s->animateExpand());
        QCOMPARE(property.read(s.get()).toBool(), false);
        QCOMPARE(notified.size(), 1);
    }

    // The expected values stand in the order of the names in appStarted(), each with the prefix
    // q_. An empty store reports a density of 1.0, while the older compact switch without a stored
    // fraction reports 0.0.
    void appStarted_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("habits");
        QTest::addColumn<int>("futureHabits");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("empty store")
            << QVariantMap() << 0 << 0
            << QStringList{"q_false", "q_0", "q_1.0", "q_0", "q_0", "q_true", "q_true"};
        QTest::newRow("settings and lists")
            << QVariantMap{{StorageKeys::isDarkTheme, true},
                           {StorageKeys::colorSchemeIndex, 3},
                           {StorageKeys::habitsDensityFraction, 0.25},
                           {StorageKeys::animateFinishedHabitBackground, false}}
            << 3 << 1 << QStringList{"q_true", "q_3", "q_0.25", "q_3", "q_1", "q_false", "q_true"};
        QTest::newRow("older compact switch")
            << QVariantMap{{StorageKeys::denseHabits, true},
                           {StorageKeys::animateOpenCurrentStepBackground, false}}
            << 0 << 0 << QStringList{"q_false", "q_0", "q_0.0", "q_0", "q_0", "q_true", "q_false"};
    }
    void appStarted() {
        QFETCH(QVariantMap, stored);
        QFETCH(int, habits);
        QFETCH(int, futureHabits);
        QFETCH(QStringList, values);
        Fixture f;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            f.storage->set(it.key(), it.value());
        QList<Habit> list;
        // The last habit is archived, and the row with three habits still expects q_3, so the
        // reported number includes archived ones.
        for (int i = 1; i <= habits; ++i)
            list.append(habit(i, {}, i == habits));
        f.store(list);
        QList<FutureHabit> planned;
        for (int i = 1; i <= futureHabits; ++i)
            planned.append(FutureHabit(i, QStringLiteral("Later")));
        Repo(f.storage).saveFutureHabits(planned);

        // The event is recorded while the state is being built; the state itself is dropped right
        // away.
        f.start();

        const auto events = f.analytics->eventsNamed(QStringLiteral("appStarted"));
        QCOMPARE(events.size(), 1);
        const QStringList names{"isDark",         "colorSchemeIndex",  "habitsDensityFraction",
                                "habitsCount",    "futureHabitsCount", "animateHabitBack",
                                "animateStepBack"};
        // The parameters are compared as an ordered list, so a changed order fails just as a
        // changed value does.
        AnalyticsParams expected;
        for (int i = 0; i < names.size(); ++i)
            expected.append({names[i], values[i]});
        QCOMPARE(events.first().parameters, expected);
    }

    void notificationColourFollowsTheScheme() {
        Fixture f;
        f.storage->setInt(StorageKeys::colorSchemeIndex, 2);
        f.store({habit(1, {7})});
        auto s = f.start();
        // Start-up passes on the colour before it schedules reminders, so the first notification
        // already has the right one.
        QCOMPARE(f.recorder->calls, (QStringList{"color ff4caf50", "set 7"}));

        f.recorder->calls.clear();
        QSignalSpy changed(s.get(), &TheState::changed);
        // A new scheme sends its colour to the channel at once, without scheduling reminder 7
        // again. The dark setting does not concern the channel, and neither of the two sends the
        // changed signal.
        s->saveColorSchemeIndex(0);
        s->saveIsDark(true);
        QCOMPARE(f.recorder->calls, QStringList{"color ffff5722"});
        QVERIFY(changed.isEmpty());
        QCOMPARE(s->getColorSchemeIndex(), 0);
        QVERIFY(s->getIsDark());
    }

    // A stored index from a damaged store: outside the table, the first scheme stands in; a
    // number beyond int must not wrap around onto another scheme.
    void storedSchemeIndexOutOfRange_data() {
        // Given as text so that one column can hold the full 64-bit range and the value that is
        // not a number. The table's last index is 13; what falls outside ends at index 0, whose
        // colour is ffff5722.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QString>("colour");
        QTest::newRow("last") << "13" << false << "color ff03a9f4";
        QTest::newRow("one past the last") << "14" << false << "color ffff5722";
        QTest::newRow("negative") << "-1" << false << "color ffff5722";
        // Cut to 32 bits this would be 1, and the next row would be 2, both valid indexes.
        // Expecting the first scheme shows that the range is checked before the number is
        // narrowed.
        QTest::newRow("2^32 + 1") << "4294967297" << false << "color ffff5722";
        QTest::newRow("-2^32 + 2") << "-4294967294" << false << "color ffff5722";
        QTest::newRow("largest") << "9223372036854775807" << false << "color ffff5722";
        QTest::newRow("not a number") << "3" << true << "color ffff5722";
    }
    void storedSchemeIndexOutOfRange() {
        QFETCH(QString, stored);
        QFETCH(bool, asText);
        QFETCH(QString, colour);
        Fixture f;
        if (asText)
            f.storage->setString(StorageKeys::colorSchemeIndex, stored);
        else
            f.storage->setInt(StorageKeys::colorSchemeIndex, stored.toLongLong());
        auto s = f.start();
        QCOMPARE(f.recorder->calls, QStringList{colour});
        // The index shown to the user and the colour sent to the channel must come from the same
        // scheme, also after a fallback.
        const quint32 shown = colorSchemeAt(s->getColorSchemeIndex()).primary.primary;
        QCOMPARE(QStringLiteral("color %1").arg(shown, 8, 16, QLatin1Char('0')), colour);
    }

    // One habit whose reminders cannot be scheduled must not leave the others without theirs.
    void startScheduleSkipsABrokenHabit() {
        Fixture f;
        const Habit broken = habit(1).copy(
            {.period = HabitPeriodDaysOfWeek({1}),
             .reminders = QList<HabitReminder>{HabitReminderAtDayOfPeriod(1, 2, Time(8, 0))}});
        // Archived habits have no schedules to refresh.
        f.store({broken, habit(2, {2}), habit(3, {3}, true)});
        f.start();
        QCOMPARE(f.recorder->calls, (QStringList{"color ffff5722", "set 2"}));
    }

    void downloadReaction_data() {
        QTest::addColumn<bool>("askFirst");
        QTest::newRow("IAU_ASK_DOWNLOAD on: offer in the header") << true;
        QTest::newRow("IAU_ASK_DOWNLOAD off: download at once") << false;
    }
    void downloadReaction() {
        QFETCH(bool, askFirst);
        Fixture f;
        f.features = std::make_shared<FeatureManager>(false);
        f.features->override(Feature::IAU_ASK_DOWNLOAD, askFirst);
        auto s = f.start();
        // The first start on an empty store shows the What's New header. It is closed here so that
        // the header checks below see only the update offer.
        s->onWhatsNewClosed();
        s->initIAU();

        f.update->readyToDownload();

        if (askFirst) {
            // With the question switched on, the report only puts up the offer; the service is not
            // asked to download until the click, which also takes the header away.
            QCOMPARE(s->headerMessage(), OptionalHeader(HeaderMessage::UPDATE_AVAILABLE));
            QVERIFY(f.update->calls.isEmpty());
            s->onDownloadUpdateClicked();
        }
        QCOMPARE(f.update->calls, QStringList{"download"});
        QCOMPARE(s->headerMessage(), OptionalHeader());
    }

    void downloadOfferClosed() {
        Fixture f;
        auto s = f.start();
        // Puts up the offer without any report from the service. The What's New header of a first
        // start was there before it, and after closing the offer no header is left, so the earlier
        // one does not come back.
        s->debugShowUpdateAvailable();
        s->onDownloadUpdateClosed();
        QCOMPARE(s->headerMessage(), OptionalHeader());
        const auto events = f.analytics->eventsNamed(QStringLiteral("inAppUpdate"));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().parameters,
                 (AnalyticsParams{{QStringLiteral("action"), QStringLiteral("download_closed")}}));
    }

    void readyToInstallOnce() {
        Fixture f;
        auto s = f.start();
        s->initIAU();
        QSignalSpy ready(s.get(), &TheState::updateReadyToInstall);
        QVERIFY(!s->isUpdateReadyToInstall());
        // The service may report more than once. The state remembers the first report, so the
        // second sends no further signal, and isUpdateReadyToInstall stays true.
        f.update->readyToInstall();
        f.update->readyToInstall();
        QCOMPARE(ready.size(), 1);
        QVERIFY(s->isUpdateReadyToInstall());
        s->onInstallUpdateClicked();
        QCOMPARE(f.update->calls, QStringList{"install"});

        // The service outlives the state; a late report must go nowhere.
        s.reset();
        f.update->readyToDownload();
        f.update->readyToInstall();
        QCOMPARE(f.update->calls, QStringList{"install"});
    }

    void dumpRestoredWithdrawsOldRemindersAndReloads() {
        Fixture f;
        f.store({habit(1, {11}), habit(2, {12})});
        auto s = f.start();
        f.recorder->calls.clear();
        // What a restored backup leaves in the store.
        Repo(f.storage).saveHabits({habit(3, {13})});

        s->onDumpRestored();

        // Reminders 11 and 12 are gone from the store by now, so they can be withdrawn only by
        // means of the list still in memory. That has to happen before the reload replaces it;
        // otherwise both would keep firing for habits that no longer exist.
        QCOMPARE(f.recorder->calls,
                 (QStringList{"cancel 11", "cancel 12", "color ffff5722", "set 13"}));
        QCOMPARE(ids(s->habitsToShow()), QList<qint64>{3});
        // The previous snapshot is replaced as well, so nothing of the old list can be reached
        // through it. Habit 3 is the single active one and is therefore expanded, as on a start.
        QCOMPARE(ids(s->prevHabits()), QList<qint64>{3});
        QVERIFY(s->isHabitExpanded(3));
    }

    void unreadableList_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("onDisk");
        QTest::newRow("habits, in memory") << StorageKeys::habits << false;
        QTest::newRow("habits, file store") << StorageKeys::habits << true;
        QTest::newRow("future habits, file store") << StorageKeys::futureHabits << true;
    }
    void unreadableList() {
        QFETCH(QString, key);
        QFETCH(bool, onDisk);
        // Declared before the fixture, so the folder is removed after the storage that writes into
        // it has been destroyed.
        QTemporaryDir dir;
        Fixture f;
        if (onDisk)
            f.storage =
                StorageProviderPrefs([&] { return std::optional<QString>(dir.path()); }).provide();
        f.store({habit(1)});
        // JSON cut off in the middle of an object, so the list as a whole cannot be parsed.
        const QString damaged = QStringLiteral("[{\"id\":1,");
        f.storage->setString(key, damaged);

        auto s = f.start();

        // Whatever could be read is there.
        QCOMPARE(ids(s->habitsToShow()),
                 (key == StorageKeys::habits ? QList<qint64>() : QList<qint64>{1}));
        QVERIFY(s->futureHabits().isEmpty());
        QVERIFY(s->hasUnreadableData());
        QCOMPARE(s->unreadableData().first().key, key);
        // The damaged text is replaced by an empty list, so the next start finds something it can
        // read. This is why the original text has to be kept elsewhere first.
        QCOMPARE(*f.storage->getString(key), QStringLiteral("[]"));
        // The memory store has no folder to put a side file in, so the file is checked for the
        // file store alone; there it must hold the damaged text unchanged.
        if (onDisk) {
            const QStringList notice = s->unreadableDataNotice();
            QCOMPARE(notice.size(), 1);
            QFile side(notice.first());
            QVERIFY(side.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(side.readAll()), damaged);
        }

        QSignalSpy noticeChanged(s.get(), &TheState::unreadableDataNoticeChanged);
        // Being shown is what ends the notice. It sends its own signal for the screen, and a new
        // start over the same store has nothing to tell.
        s->onUnreadableDataNoticeShown();
        QVERIFY(!s->hasUnreadableData());
        QCOMPARE(noticeChanged.size(), 1);
        QVERIFY(!f.start()->hasUnreadableData());
    }

    // Store files found damaged at opening are told with the unreadable lists, once.
    void damagedStoreFilesAreTold() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // The files must be there before the store is opened, as that is when they are examined. A
        // trailing comma spoils the main file and a cut-off object the backup, so neither can
        // stand in for the other.
        write(QStringLiteral("TopWork.json"), "{\"habits\":\"[]\",}");
        write(QStringLiteral("TopWork.bak"), "{\"habits\":");
        Fixture f;
        f.storage =
            StorageProviderPrefs([&] { return std::optional<QString>(dir.path()); }).provide();

        auto s = f.start();
        QVERIFY(s->hasUnreadableData());
        QCOMPARE(s->unreadableData().size(), 2);
        // The main file is told before its backup, and the paths in the notice keep that order:
        // the first one holds the bytes of TopWork.json exactly as they were found.
        QCOMPARE(s->unreadableData().at(0).key, Repo::SetAside::storeFileKey);
        QCOMPARE(s->unreadableData().at(1).key, Repo::SetAside::storeBackupKey);
        const QStringList notice = s->unreadableDataNotice();
        QCOMPARE(notice.size(), 2);
        QFile copy(notice.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("{\"habits\":\"[]\",}"));
        s->onUnreadableDataNoticeShown();
        QVERIFY(!s->hasUnreadableData());
    }

    // The store cannot be written while the program runs: every change is kept in memory, the
    // state says why it is not saved, and once the store can be written again one rewrite
    // carries all of them, with nothing more done by the user.
    void changesThatCannotBeSavedAreToldAndKept() {
        QTemporaryDir dir;
        const auto openStore = [&] {
            return StorageProviderPrefs([&] { return std::optional<QString>(dir.path()); })
                .provide();
        };
        Fixture f;
        f.storage = openStore();
        f.store({habit(1), habit(2)});
        auto* prefs = dynamic_cast<StoragePrefs*>(f.storage.get());
        QVERIFY(prefs);
        auto s = f.start();
        // Brings everything from the preparation and the start onto the disk, so the error that
        // follows belongs to the changes made below.
        QVERIFY(prefs->store().flush());
        QCOMPARE(s->saveError(), QString());
        QSignalSpy told(s.get(), &TheState::saveErrorChanged);

        // A folder with the name of the store's temporary file, and something inside it so that it
        // cannot be deleted like a plain file. Saving then fails whatever rights the user running
        // the test has.
        const QString blocker = dir.filePath(QStringLiteral("TopWork.json.tmp"));
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to save")));
        const Habit clicked = s->findHabit(1)->onStepClicked(s->findHabit(1)->todayStep());
        QVERIFY(s->updateHabit(clicked));
        // The store is written some time after the change, so the error is waited for; updateHabit
        // itself has already answered true.
        QTRY_COMPARE(told.size(), 1);
        QVERIFY(!s->saveError().isEmpty());
        QVERIFY(s->removeHabit(2).has_value());
        s->clearPrevHabits();
        s->saveIsDark(true);
        QTRY_VERIFY(!prefs->store().isRewritePending());
        QVERIFY(!prefs->store().flush());
        // Further changes fail for the same reason, and the signal is not repeated: it tells that
        // the state of saving has changed, not that one more save has failed.
        QCOMPARE(told.size(), 1);
        QCOMPARE(s->findHabit(1), std::optional<Habit>(clicked));
        QCOMPARE(s->habitsToShow().size(), 1);

        // From here the test makes no change and asks for no flush. The second signal, with the
        // error gone, can come only from the store trying again by itself.
        QVERIFY(QDir(blocker).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 10000);
        QCOMPARE(s->saveError(), QString());
        // The state's Repo and the fixture share the storage, so both have to let go of it before
        // the folder is opened afresh. The prefs pointer must not be used after this.
        s.reset();
        f.storage.reset();
        f.storage = openStore();
        auto next = f.start();
        QCOMPARE(next->habitsToShow(), QList<Habit>{clicked});
        QVERIFY(next->getIsDark());
    }

    // A notice nobody read (a run on the command line, a window closed or killed before it
    // showed) is told by the next start, and by every one after it until it has been read; the
    // store's record of it is our own, and one that cannot be read is dropped.
    void unreadNoticeIsToldAgain_data() {
        QTest::addColumn<bool>("filesDamaged");
        QTest::newRow("a list kept aside") << false;
        QTest::newRow("store files kept aside") << true;
    }
    void unreadNoticeIsToldAgain() {
        QFETCH(bool, filesDamaged);
        QTemporaryDir dir;
        Fixture f;
        if (filesDamaged) {
            QFile main(dir.filePath(QStringLiteral("TopWork.json")));
            QVERIFY(main.open(QIODevice::WriteOnly));
            main.write("{\"habits\":");
            main.close();
            f.storage =
                StorageProviderPrefs([&] { return std::optional<QString>(dir.path()); }).provide();
        } else {
            f.store({habit(1)});
            f.storage->setString(StorageKeys::habits, QStringLiteral("[{\"id\":1,"));
        }
        // Each start of the program opens the store afresh, after the last one wrote it.
        const auto nextStart = [&] {
            // The memory store lives only in this object; opening it afresh would lose the notice,
            // so the next start uses it as it is.
            if (!filesDamaged)
                return f.start();
            // The notice may still be waiting to be written; without the flush the newly opened
            // store might not have it. The old store is then released before the new one opens the
            // same files.
            if (auto* prefs = dynamic_cast<StoragePrefs*>(f.storage.get()))
                prefs->store().flush();
            f.storage.reset();
            f.storage =
                StorageProviderPrefs([&] { return std::optional<QString>(dir.path()); }).provide();
            return f.start();
        };
        QList<Repo::SetAside> told;
        {
            // Kept in a block of its own so that this state, which shares the storage, is gone
            // before nextStart() opens the store again.
            auto first = f.start();
            QVERIFY(first->hasUnreadableData());
            told = first->unreadableData();
        }
        // Twice, because telling the notice in a later start must not count as its having been
        // read.
        for (int start = 0; start < 2; ++start) {
            auto again = nextStart();
            QCOMPARE(again->unreadableData().size(), told.size());
            for (qsizetype i = 0; i < told.size(); ++i) {
                QCOMPARE(again->unreadableData().at(i).key, told.at(i).key);
                QCOMPARE(again->unreadableData().at(i).path, told.at(i).path);
                QCOMPARE(again->unreadableData().at(i).error, told.at(i).error);
            }
            // The notice lists the files the user can look at. A list kept aside by the memory
            // store has no file, so its record is told again but the notice has no paths.
            QCOMPARE(again->unreadableDataNotice(), QStringList(filesDamaged ? QStringList{
                *told.first().path} : QStringList{}));
        }
        // After this call the following start must find nothing to tell, although it reads the
        // same store.
        nextStart()->onUnreadableDataNoticeShown();
        QVERIFY(!nextStart()->hasUnreadableData());

        f.storage->setString(QStringLiteral("unreadable_data_notice"), QStringLiteral("[{"));
        QVERIFY(!nextStart()->hasUnreadableData());
        QVERIFY(!f.storage->get(QStringLiteral("unreadable_data_notice")).has_value());
    }

    // Whatever the counters say, a new id is never one a stored record already has.
    void countersStayAboveStoredIds_data() {
        // The stored records below have the habit ids 2 and 5, the planned ids 7 and 3 and the
        // reminder ids 9 and 4, so the lowest free ids are 6, 8 and 10. A counter holds the next
        // id to give: 40 stays 40, but 5 is already taken and becomes 6.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("counter");
        QTest::addColumn<qint64>("expected");
        const QString habits = StorageKeys::nextId;
        const QString planned = StorageKeys::nextFutureHabitId;
        const QString reminders = StorageKeys::nextHabitReminderId;
        QTest::newRow("habit counter absent") << habits << QVariant() << qint64(6);
        QTest::newRow("habit counter as real") << habits << QVariant(3.0) << qint64(6);
        QTest::newRow("habit counter as text")
            << habits << QVariant(QStringLiteral("3")) << qint64(6);
        QTest::newRow("habit counter below") << habits << QVariant(2) << qint64(6);
        QTest::newRow("habit counter at the largest id") << habits << QVariant(5) << qint64(6);
        QTest::newRow("habit counter above") << habits << QVariant(40) << qint64(40);
        QTest::newRow("planned counter as real") << planned << QVariant(1.0) << qint64(8);
        QTest::newRow("planned counter below") << planned << QVariant(7) << qint64(8);
        QTest::newRow("reminder counter as text")
            << reminders << QVariant(QStringLiteral("1")) << qint64(10);
        QTest::newRow("reminder counter below") << reminders << QVariant(4) << qint64(10);
    }
    void countersStayAboveStoredIds() {
        QFETCH(QString, key);
        QFETCH(QVariant, counter);
        QFETCH(qint64, expected);
        Fixture f;
        f.store({habit(2), habit(5, {9, 4})});
        Repo(f.storage).saveFutureHabits(
            {FutureHabit(7, QStringLiteral("Plan")), FutureHabit(3, QStringLiteral("Other"))});
        // The counters start far above the stored ids and then the one under test is replaced.
        // Reading the wrong key would give 100, which no row expects.
        f.storage->set(StorageKeys::nextId, QVariant(100));
        f.storage->set(StorageKeys::nextFutureHabitId, QVariant(100));
        f.storage->set(StorageKeys::nextHabitReminderId, QVariant(100));
        f.storage->set(key, counter);

        // Building the state brings the counter into line; the ids below are then asked from fresh
        // objects over the same store.
        f.start();
        const Repo repo(f.storage);
        const qint64 next = key == StorageKeys::nextId ? repo.getNextHabitId()
                            : key == StorageKeys::nextFutureHabitId
                                ? repo.getNextFutureHabitId()
                                : HabitReminderIdProvider(f.storage).getNextHabitReminderId();
        QCOMPARE(next, expected);
    }

    // When the unreadable text cannot be kept aside, the start has to fail. Going on would put an
    // empty list over the one copy there is, so the stored text must still be there afterwards.
    void sideFileNotWritableStopsStart() {
        QTemporaryDir dir;
        QFile plainFile(dir.filePath(QStringLiteral("file")));
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.close();
        Fixture f;
        // No file can be made inside a plain file, whoever runs the test.
        f.storage =
            std::make_shared<MemoryStorageInFolder>(plainFile.fileName() + QStringLiteral("/x"));
        f.storage->setString(StorageKeys::habits, QStringLiteral("nonsense"));

        QVERIFY_THROWS_EXCEPTION(SetAsideError, f.start());
        QCOMPARE(*f.storage->getString(StorageKeys::habits), QStringLiteral("nonsense"));
    }

    // dispose() silences the signals but not the work: a habit added afterwards is still saved, it
    // is just no longer announced.
    void disposeStopsAnnouncements() {
        Fixture f;
        auto s = f.start();
        QSignalSpy changed(s.get(), &TheState::changed);
        QSignalSpy created(s.get(), &TheState::habitCreated);
        s->dispose();
        s->addHabit(habit(1));
        QVERIFY(changed.isEmpty());
        QVERIFY(created.isEmpty());
        QCOMPARE(storedIds(*f.storage), QList<qint64>{1});
    }

    void diBuildsTheStateOverThePlatform() {
        auto analytics = std::make_shared<AnalyticsRecorder>();
        // The platform is made by the given function, which lets the test keep hold of the
        // analytics recorder; one appStarted event shows that createDi built a single state over
        // it.
        auto di = DiFactory::createDi(
            [&](const Env& env) { return std::make_shared<PlatformStub>(env, analytics); });
        QVERIFY(di->theState);
        QCOMPARE(analytics->eventsNamed(QStringLiteral("appStarted")).size(), 1);
        // repo() and notificationsFacade() make a new object on each call. They still work on one
        // store: the habit added through the state below is found through habitsRepo().
        QVERIFY(di->repo() != di->repo());
        QVERIFY(di->notificationsFacade() != di->notificationsFacade());

        di->theState->addHabit(habit(di->repo()->getNextHabitId(),
                                     {di->habitReminderIdProvider()->getNextHabitReminderId()}));
        QCOMPARE(di->habitsRepo()->getHabits().size(), 1);
        auto* channel =
            dynamic_cast<NotificationChannelStub*>(di->platform->notificationChannel().get());
        // The store was empty, so the first reminder id handed out is 1, and the platform's own
        // channel must have received it.
        QCOMPARE(channel->setItems.first().id, 1);
    }
};

QTEST_GUILESS_MAIN(TestTheState)
#include "tst_thestate.moc"
