/*
 * Checks that the debug actions take effect in a development build and are refused in a release
 * one. Each test that needs services makes its own BuildFixture, acts through its actions, and
 * reads the outcome back from the storage map, the analytics recorder or the state. The fixtures
 * share no data, but the clock hook is global: it is frozen once before the first test and handed
 * back to the system clock after the last.
 */
#include "../habits/habitsfixture.h"
#include "recordinglogger.h"
#include "settings/debugactions.h"
#include "settings/featureflag.h"

#include <QSignalSpy>
#include <QtTest>

using namespace habitstest;

namespace {

// The services of one run, in a release or a development build.
struct BuildFixture {
    std::shared_ptr<StorageMap> storage = std::make_shared<StorageMap>();
    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
    // Declared before the actions, which get a raw pointer to it: members are destroyed in reverse
    // order, so the state outlives them.
    std::unique_ptr<TheState> state;
    DebugActions actions;

    explicit BuildFixture(bool release) {
        // Written before the state is built over the same map, so the version is already there for
        // whatever construction reads.
        storage->setInt(StorageKeys::habitsVersion, 4);
        state = std::make_unique<TheState>(
            std::make_shared<Repo>(storage),
            std::make_shared<NotificationsFacade>(std::make_shared<NotificationChannelStub>()),
            PackageInfo{QStringLiteral("1.24.1"), 73}, analytics,
            std::make_shared<FeatureManager>(release), std::make_shared<InAppReviewStub>(),
            std::make_shared<InAppUpdateStub>());
        // This second Repo wraps the same map as the state's own, so a write through either one
        // shows up in storage.
        actions.attach(state.get(), std::make_shared<Repo>(storage));
    }
};

} // namespace

class TestDebugActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The state logs what it does; a debug build insists on somewhere to log it.
        RecordingLogger::install();
        freezeClock();
    }
    void cleanupTestCase() { TestHooks::dateTimeNow = &TestHooks::systemNow; }

    void flagsInTheScreensOrder() {
        // Order counts in this comparison, so adding, renaming or moving a flag means editing the
        // list here. The parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(DebugActions::featureNames(),
                 (QStringList{"CHANGE_TODAY", "DUMP", "LOCALE_SETTING", "ANIMATE_EXPAND", "STORIES",
                              "IAU_ASK_DOWNLOAD", "DESKTOP_WINDOWS"}));
    }

    // A development build switches a flag at once, and whatever follows the flag sees it.
    void developmentBuildSwitchesFlags() {
        BuildFixture f(false);
        QVERIFY(f.actions.isDevelopmentBuild());
        FeatureFlag dump;
        dump.setState(f.state.get());
        dump.setName(QStringLiteral("DUMP"));
        // Read rather than assumed, so that setting the opposite is a real change whatever the
        // flag's default is.
        const bool before = dump.isOn();
        QSignalSpy followed(&dump, &FeatureFlag::changed);
        QVERIFY(f.actions.setFeatureOn(QStringLiteral("DUMP"), !before));
        QCOMPARE(dump.isOn(), !before);
        QVERIFY(followed.size() >= 1);
        QVERIFY(!f.actions.setFeatureOn(QStringLiteral("NO_SUCH_FLAG"), true));
    }

    // A release build refuses everything and changes nothing.
    void releaseBuildRefusesEverything() {
        BuildFixture f(true);
        QVERIFY(!f.actions.isDevelopmentBuild());
        const bool dump = f.state->isFeatureNamedOn(QStringLiteral("DUMP"));
        QVERIFY(!f.actions.setFeatureOn(QStringLiteral("DUMP"), !dump));
        QCOMPARE(f.state->isFeatureNamedOn(QStringLiteral("DUMP")), dump);
        // Set to true first so that a reset that got through would show: in a development build it
        // turns this value to false.
        f.storage->setBool(StorageKeys::rateUsDone, true);
        f.actions.resetRateUs();
        f.actions.requestInAppReview();
        QCOMPARE(f.storage->getBool(StorageKeys::rateUsDone), std::optional<bool>(true));
        QVERIFY(f.analytics->eventsNamed(QStringLiteral("inAppReview")).isEmpty());
    }

    void hintsAndPromptsStartOver() {
        BuildFixture f(false);
        f.storage->setBool(StorageKeys::tooltipHabitBackgroundAnimationShown, true);
        f.storage->setBool(StorageKeys::rateUsDone, true);
        f.storage->setInt(StorageKeys::rateUsShowsCount, 5);
        f.actions.resetHabitBackgroundHint();
        f.actions.resetRateUs();
        // A reset stores false or 0 instead of removing the key; an absent key would read as
        // std::nullopt and fail these comparisons.
        QCOMPARE(f.storage->getBool(StorageKeys::tooltipHabitBackgroundAnimationShown),
                 std::optional<bool>(false));
        QCOMPARE(f.storage->getBool(StorageKeys::rateUsDone), std::optional<bool>(false));
        QCOMPARE(f.storage->getInt(StorageKeys::rateUsShowsCount), std::optional<qint64>(0));
    }

    // The throw-away habit runs the step-click path up to the review request and joins no list.
    void reviewRequestUsesAThrowAwayHabit() {
        const Habit habit = DebugActions::reviewHabit();
        QCOMPARE(habit.id(), 1);
        QCOMPARE(habit.name(), u"name"_qs);
        QCOMPARE(habit.progress(), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(habit.stepsCount(), 21);
        QCOMPARE(habit.gradientIndex(), 1);
        // Both dates come from the frozen clock, so a run across midnight can't make them differ.
        QCOMPARE(habit.start(), GDate::today());
        QVERIFY(habit.letters().isEmpty() && habit.reminders().isEmpty() && !habit.archived());
        BuildFixture f(false);
        f.actions.requestInAppReview();
        QCOMPARE(f.analytics->eventsNamed(QStringLiteral("inAppReview")).size(), 1);
        QVERIFY(f.state->habitsToShow().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDebugActions)
#include "tst_debugactions.moc"
