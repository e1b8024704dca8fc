// The active habits section's wiring: created habits, "new habit" links, the home-screen list,
// the header panels, the unreadable-data notice and the end of the new-habit flow.
#include "habits/activehabitssection.h"
#include "habits/newhabitflow.h"
#include "habitsfixture.h"
#include "memorystorageinfolder.h"
#include "recordinglogger.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace habitstest;

namespace {

// Keeps the callback the section registers, so the test can play the system's link.
class FakeLinksHandler final : public LinksHandler {
public:
    // Only stores the callback, which outlives the section that registered it; tests call it later
    // as if a link had arrived. inits counts registrations, which must stay at one.
    void init(std::function<void(std::optional<QString>)> onNewHabit) override {
        callback = std::move(onNewHabit);
        ++inits;
    }
    std::function<void(std::optional<QString>)> callback;
    int inits = 0;
};

// Keeps what the section hands the native side and counts nothing but its refresh requests.
class FakeFgChannel final : public FgChannel {
public:
    // The functions are kept so a test can call them the way the native side would: activeHabits
    // for the habits to list, stepTracker to open today's step of one habit.
    void init(std::function<qint64()> handle, std::function<QList<Habit>()> habits,
              std::function<void(qint64, bool)> tracker) override {
        backgroundHandle = std::move(handle);
        activeHabits = std::move(habits);
        stepTracker = std::move(tracker);
        ++inits;
    }
    void updateHabitsListWidgets() override { refreshes.append(QStringLiteral("refresh")); }

    std::function<qint64()> backgroundHandle;
    std::function<QList<Habit>()> activeHabits;
    std::function<void(qint64, bool)> stepTracker;
    QStringList refreshes;
    int inits = 0;
};

} // namespace

// Each test builds a StateFixture first and the section after it, so the state outlives the
// section that listens to it. A null links handler or channel is allowed and leaves that part of
// the wiring out.
class TestActiveHabitsSection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The clock is frozen once for the whole run, as no test here moves it.
    void initTestCase() {
        RecordingLogger::install();
        freezeClock();
    }

    // The state adds the habit, and the section, which only listens, turns that into a signal with
    // the id and the message to show.
    void aCreatedHabitIsAnnounced() {
        StateFixture f({habit(1)});
        ActiveHabitsSection section(f.state.get(), f.analytics, nullptr, nullptr);
        QSignalSpy created(&section, &ActiveHabitsSection::habitCreated);
        f.state->addHabit(habit(9));
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.at(0).at(0).toLongLong(), qint64(9));
        QCOMPARE(created.at(0).at(1).toString(), QStringLiteral("Habit created"));
    }

    // A link without a name is logged as the text "null" but reaches the editor as a null value,
    // so the two must not be mixed up.
    void aLinkOpensTheEditor_data() {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("logged");
        QTest::newRow("named") << QVariant(QStringLiteral("Read a book")) << "Read a book";
        QTest::newRow("without a name") << QVariant() << "null";
    }
    void aLinkOpensTheEditor() {
        QFETCH(QVariant, name);
        QFETCH(QString, logged);
        StateFixture f({});
        auto links = std::make_shared<FakeLinksHandler>();
        ActiveHabitsSection section(f.state.get(), f.analytics, links, nullptr);
        QSignalSpy requested(&section, &ActiveHabitsSection::newHabitRequested);
        links->callback(name.isValid() ? std::optional<QString>(name.toString()) : std::nullopt);
        // The whole list is compared, so one link logs one event and nothing else.
        QCOMPARE(f.analytics->events,
                 (QList<AnalyticsRecorder::Event>{{QStringLiteral("linkNewHabit"),
                                                   {{QStringLiteral("newHabitName"), logged}}}}));
        QCOMPARE(requested.size(), 1);
        const QVariant passed = requested.at(0).at(0);
        if (name.isValid())
            QCOMPARE(passed.toString(), name.toString());
        else
            QVERIFY(passed.isNull());
    }

    void aLinkAfterTheSectionHasGoneDoesNothing() {
        StateFixture f({});
        auto links = std::make_shared<FakeLinksHandler>();
        { ActiveHabitsSection section(f.state.get(), f.analytics, links, nullptr); }
        // The handler still holds the callback after the section is destroyed, so the callback has
        // to notice that its section is gone. It must not log the event either.
        links->callback(QStringLiteral("Late"));
        QVERIFY(f.analytics->events.isEmpty());
    }

    // The "/active_habits" screen shows a second section for a while over the main screen's.
    // The services are registered once for the program; links reach one section, the newest
    // still there, and keep coming after the screen has closed.
    void aSecondSectionLeavesTheRegistrationsInPlace() {
        StateFixture f({habit(1)});
        auto links = std::make_shared<FakeLinksHandler>();
        auto channel = std::make_shared<FakeFgChannel>();
        ActiveHabitsSection mainSection(f.state.get(), f.analytics, links, channel);
        QSignalSpy mainRequests(&mainSection, &ActiveHabitsSection::newHabitRequested);
        {
            ActiveHabitsSection screenSection(f.state.get(), f.analytics, links, channel);
            QSignalSpy screenRequests(&screenSection, &ActiveHabitsSection::newHabitRequested);
            QCOMPARE(links->inits, 1);
            QCOMPARE(channel->inits, 1);
            // The second section must not ask for another refresh of its own.
            QCOMPARE(channel->refreshes.size(), 1);

            links->callback(QStringLiteral("While the screen is open"));
            QCOMPARE(screenRequests.size(), 1);
            QVERIFY(mainRequests.isEmpty());
        }

        links->callback(QStringLiteral("After it closed"));
        QCOMPARE(mainRequests.size(), 1);
        QCOMPARE(mainRequests.at(0).at(0).toString(), QStringLiteral("After it closed"));
        // One event for each link, whichever section handled it.
        QCOMPARE(f.analytics->eventsNamed(QStringLiteral("linkNewHabit")).size(), 2);
        // The home-screen list is still told of every save.
        f.state->updateHabit(f.find(1).copy({.name = QStringLiteral("Renamed")}));
        // Exactly one more for one save: the closed screen's section has not left a second
        // listener behind.
        QCOMPARE(channel->refreshes.size(), 2);
        QCOMPARE(links->inits, 1);
        QCOMPARE(channel->inits, 1);
    }

    void theHomeScreenListFollowsTheHabits() {
        StateFixture f({habit(1), habit(2, true)});
        auto channel = std::make_shared<FakeFgChannel>();
        ActiveHabitsSection section(f.state.get(), f.analytics, nullptr, channel);
        // One refresh at once, then one after every save of the list.
        QCOMPARE(channel->refreshes.size(), 1);
        // Habit 2 is archived and so left out.
        QCOMPARE(ids(channel->activeHabits()), QList<qint64>{1});
        f.state->updateHabit(f.find(1).copy({.name = QStringLiteral("Renamed")}));
        QCOMPARE(channel->refreshes.size(), 2);

        // Today's step of habit 1 (started ten days ago, steps 0..9 open) is step 10.
        channel->stepTracker(1, true);
        QVERIFY(ProgressX::isStepOpen(f.find(1), 10));
        // The second call sets the step open again instead of toggling it, so a repeated message
        // keeps it open.
        channel->stepTracker(1, true);
        QVERIFY(ProgressX::isStepOpen(f.find(1), 10));
    }

    // One panel at a time: after the version notice is closed, an available update takes the
    // place, and showWhatsNew() stays false. The spy checks only that some change was signalled,
    // not how many.
    void headerPanels() {
        StateFixture f({});
        ActiveHabitsSection section(f.state.get(), f.analytics, nullptr, nullptr);
        QSignalSpy changed(&section, &ActiveHabitsSection::headerChanged);
        // A first start announces the version.
        QVERIFY(section.showWhatsNew());
        QVERIFY(!section.showUpdateAvailable());
        f.state->onWhatsNewClosed();
        QVERIFY(!section.showWhatsNew());
        f.state->debugShowUpdateAvailable();
        QVERIFY(section.showUpdateAvailable());
        QVERIFY(!section.showWhatsNew());
        QVERIFY(!changed.isEmpty());
    }

    void theUnreadableDataNoticeNamesWhereTheDataIs() {
        QTemporaryDir folder;
        // A store that knows its folder is passed in, because the message has to name that folder.
        StateFixture f({}, std::make_shared<NotificationChannelStub>(),
                       std::make_shared<MemoryStorageInFolder>(folder.path()));
        // The fixture has already stored a readable list, so it is overwritten with broken JSON
        // and onDumpRestored() makes the state read the store again. The section is built after
        // that and must pick up a failure that happened before it existed.
        f.storage->setString(StorageKeys::habits, QStringLiteral("{not a list"));
        f.state->onDumpRestored();
        ActiveHabitsSection section(f.state.get(), f.analytics, nullptr, nullptr);
        QVERIFY(section.hasUnreadableDataNotice());
        const QString message = section.unreadableDataMessage();
        QVERIFY2(message.contains(QStringLiteral("habits could not be read")), qPrintable(message));
        QVERIFY2(message.contains(folder.path()), qPrintable(message));

        QSignalSpy changed(&section, &ActiveHabitsSection::unreadableDataNoticeChanged);
        // Saying that the notice was shown takes it away, with one signal for the change.
        section.unreadableDataNoticeShown();
        QVERIFY(!section.hasUnreadableDataNotice());
        QCOMPARE(changed.size(), 1);
    }

    // A saved habit goes to the front of the list, before habit 1, and counts as created. A
    // planned one goes to the future habits and leaves the list and the "created" events as they
    // were.
    void theNewHabitFlowAppliesTheEditorsAnswer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<qint64>>("habits");
        QTest::addColumn<int>("futureHabits");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("saved") << "saved" << QList<qint64>{9, 1} << 0 << QStringList{"created"};
        QTest::newRow("planned") << "planned" << QList<qint64>{1} << 1 << QStringList{};
        QTest::newRow("left without saving") << "" << QList<qint64>{1} << 0 << QStringList{};
    }
    void theNewHabitFlowAppliesTheEditorsAnswer() {
        QFETCH(QString, kind);
        QFETCH(QList<qint64>, habits);
        QFETCH(int, futureHabits);
        QFETCH(QStringList, actions);
        StateFixture f({habit(1)});
        NewHabitFlow flow(f.state.get(), nullptr, f.analytics);
        // Any kind but the two named ones gives a default EditHabitResult, which must change
        // nothing.
        const EditHabitResult result =
            kind == QLatin1String("saved") ? EditHabitResult::saved(habit(9))
            : kind == QLatin1String("planned")
                ? EditHabitResult::planned(FutureHabit(3, QStringLiteral("Later")))
                : EditHabitResult();
        flow.applyResult(result);
        QCOMPARE(ids(f.state->habitsToShow()), habits);
        QCOMPARE(f.state->futureHabits().size(), futureHabits);
        QCOMPARE(f.habitActions(), actions);
        // A new habit is shown expanded at once.
        if (kind == QLatin1String("saved"))
            QVERIFY(f.state->isHabitExpanded(9));
    }
};

QTEST_GUILESS_MAIN(TestActiveHabitsSection)
#include "tst_activehabitssection.moc"
