// Start-up wiring: platform choice, the container, feature flags, environment and platform services.
#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "startup/di.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A link handler that answers as told and remembers what it opened.
class FakeUrlHandler final : public SystemUrlHandler {
public:
    explicit FakeUrlHandler(bool can) : m_can(can) {}
    bool canLaunch(const QString& url) override {
        // Noted before answering, so a refused link can still be seen by the test.
        asked.append(url);
        return m_can;
    }
    bool launch(const QString& url) override {
        // Reports success for every link; only canLaunch() can make this handler refuse.
        launched.append(url);
        return true;
    }
    QStringList asked;
    QStringList launched;

private:
    bool m_can;
};

} // namespace

// Checks how the application is put together: which platform and store the container gets, what
// its getters hand out, and what the platform services answer. The tests share one log recorder
// and one temporary directory, so they clear the log before counting lines and use folder names of
// their own. TestHooks::isUiTest is global state: a test that needs the stub platform raises it
// before asking for the container, and cleanup() lowers it again.
class TestStartup : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingLogger> m_log;
    // Deleted with its contents when the test object goes. It outlives the single tests, so files
    // left by one row are still there for the next.
    QTemporaryDir m_tmp;

    // Builds a locator that answers with a folder below m_tmp. The path is only composed here, not
    // created, and the lambda holds its own copy, so it stays valid after this method returns.
    StorageProviderPrefs::DocumentsLocator tempDocuments(const QString& name) {
        const QString path = m_tmp.filePath(name);
        return [path] { return std::optional<QString>(path); };
    }

private Q_SLOTS:
    void initTestCase() { m_log = RecordingLogger::install(); }
    // Runs after each test function and data row, also after a failed one, so a raised flag cannot
    // decide the platform of a later test.
    void cleanup() { TestHooks::isUiTest = false; }

    void uiTestRunsOnTheStubPlatformInMemory() {
        // Must come before theDefault(), since the container returned there already holds its
        // platform and store.
        TestHooks::isUiTest = true;
        auto di = DiFactory::theDefault();
        QVERIFY(dynamic_cast<PlatformStub*>(di->platform.get()));
        // Rules out a stub that is itself a desktop platform, which the cast above alone would let
        // through.
        QVERIFY(!dynamic_cast<PlatformDesktop*>(di->platform.get()));
        QVERIFY(dynamic_cast<StorageMap*>(di->storage.get()));
        QCOMPARE(di->packageInfo, (PackageInfo{QStringLiteral("stub"), -1}));
        // The text is the version name followed by the version code in brackets.
        QCOMPARE(di->getVersionFormatted(), QStringLiteral("stub (-1)"));
    }

    void gettersBuildFreshObjectsOverOneStore() {
        TestHooks::isUiTest = true;
        auto di = DiFactory::theDefault();
        QVERIFY(di->theState);
        const auto first = di->repo();
        const auto second = di->repo();
        // Both pointers are still held here, so different addresses really mean two objects and
        // not one address used twice.
        QVERIFY(first != second);
        QVERIFY(di->habitsRepo() != di->habitsRepo());
        QVERIFY(di->notificationsFacade() != di->notificationsFacade());
        QVERIFY(di->dumpManager() != di->dumpManager());
        // Two instances behave as one: they share the store.
        const qint64 id = first->getNextHabitId();
        // Compared with the id just drawn instead of a fixed number, so the test does not depend
        // on where the counter starts.
        QCOMPARE(second->getNextHabitId(), id + 1);
        const qint64 reminderId = di->habitReminderIdProvider()->getNextHabitReminderId();
        QCOMPARE(di->habitReminderIdProvider()->getNextHabitReminderId(), reminderId + 1);
    }

    void realPlatformOnThisSystem() {
        // Asks for the real platform directly, without going through theDefault(). The concrete
        // type is checked on Linux only; the version code below is checked on every system.
        auto platform = DiFactory::realPlatform(Env{}, nullptr);
#ifdef Q_OS_LINUX
        QVERIFY(dynamic_cast<PlatformLinux*>(platform.get()));
#endif
        // A positive code also tells this platform from the stub, whose code is -1.
        QCOMPARE(platform->packageInfoProvider()->provide().versionCode > 0, true);
    }

    void desktopPlatforms_data() {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("version");
        QTest::newRow("linux") << false << QStringLiteral("1.23.0 (68)");
        QTest::newRow("windows") << true << QStringLiteral("1.24.1 (73)");
    }
    void desktopPlatforms() {
        QFETCH(bool, windows);
        QFETCH(QString, version);
        // Gives "docs-linux" and "docs-windows". With a shared folder, the file checks below could
        // pass on files written by the other row.
        const QString folder = QStringLiteral("docs-%1").arg(QTest::currentDataTag());
        auto locator = tempDocuments(folder);
        // createDi() hands the environment to this factory and takes the platform from it. The
        // return type is spelled out because the two branches return different pointer types, from
        // which the compiler could not deduce one.
        auto di = DiFactory::createDi([&](const Env& env) -> std::shared_ptr<Platform> {
            if (windows)
                return std::make_shared<PlatformWindows>(env, nullptr, locator);
            return std::make_shared<PlatformLinux>(env, nullptr, locator);
        });
        QCOMPARE(di->getVersionFormatted(), version);
        QCOMPARE(di->appNameWithFlavor(), QStringLiteral("Top Work"));
        QVERIFY(dynamic_cast<StoragePrefs*>(di->storage.get()));
        // The test itself writes nothing to the store, so both the data file and its backup must
        // already exist once the container has been built over an empty folder.
        QVERIFY(QFile::exists(m_tmp.filePath(folder + QStringLiteral("/TopWork.json"))));
        QVERIFY(QFile::exists(m_tmp.filePath(folder + QStringLiteral("/TopWork.bak"))));
        QVERIFY(di->featureManager->isRelease);
    }

    // A locator that answers std::nullopt means there is no documents directory. createDi() then
    // throws instead of returning a container.
    void unsupportedStoreStopsStartup() {
        try {
            DiFactory::createDi([](const Env& env) {
                return std::make_shared<PlatformLinux>(env, nullptr, [] { return std::optional<QString>(); });
            });
            // By default QFAIL records the failure and returns from the function, so the catch
            // block below does not take it for the expected exception.
            QFAIL("no exception");
        } catch (const std::exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unable to get application documents directory"));
        }
    }

    void environment() {
        // The recorder is shared by the whole class. Without clearing it, lines from earlier tests
        // would break the comparison with a single line below.
        m_log->lines.clear();
        const Env env = EnvProvider::provide();
        QCOMPARE(env.flavor, Flavor::PROD);
        QCOMPARE(env.isAnalyticsDev, false);
        QCOMPARE(FlavorX::toString(env.flavor), QStringLiteral("Flavor.PROD"));
        QCOMPARE(FlavorX::visibleName(env.flavor), QString());
        QCOMPARE(m_log->lines, QStringList{QStringLiteral("isAnalyticsDev=true; flavorString=; flavor=Flavor.PROD")});
    }

    // Each row gives a feature's default in a release build and in a debug build. LOCALE_SETTING
    // is the one that differs: off in release, on in debug.
    void featureDefaults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("release");
        QTest::addColumn<bool>("debug");
        QTest::newRow("CHANGE_TODAY") << "CHANGE_TODAY" << false << false;
        QTest::newRow("DUMP") << "DUMP" << true << true;
        QTest::newRow("LOCALE_SETTING") << "LOCALE_SETTING" << false << true;
        QTest::newRow("ANIMATE_EXPAND") << "ANIMATE_EXPAND" << true << true;
        QTest::newRow("STORIES") << "STORIES" << false << false;
        QTest::newRow("IAU_ASK_DOWNLOAD") << "IAU_ASK_DOWNLOAD" << false << false;
        QTest::newRow("DESKTOP_WINDOWS") << "DESKTOP_WINDOWS" << true << true;
    }
    void featureDefaults() {
        QFETCH(QString, name);
        QFETCH(bool, release);
        QFETCH(bool, debug);
        const auto feature = Feature::byName(name);
        // Stops the row when the name is unknown, before the result is dereferenced.
        QVERIFY(feature);
        QCOMPARE(FeatureManager(true).isFeatureOn(*feature), release);
        QCOMPARE(FeatureManager(false).isFeatureOn(*feature), debug);

        // In a release build an override throws, and the value read afterwards is still the
        // default, so the refused call leaves no trace.
        FeatureManager releaseBuild(true);
        QVERIFY_THROWS_EXCEPTION(FeatureOverrideRefused, releaseBuild.override(*feature, !release));
        QCOMPARE(releaseBuild.isFeatureOn(*feature), release);

        FeatureManager debugBuild(false);
        // The override is the opposite of the default, so it cannot pass by accident. For
        // LOCALE_SETTING the debug default is true and the override makes it false.
        debugBuild.override(*feature, !debug);
        QCOMPARE(debugBuild.isFeatureOn(*feature), !debug);
        // Equality is by name only.
        debugBuild.override(Feature{name, debug, debug}, debug);
        // Read through the original feature, although the second override was made with one built
        // by hand. LOCALE_SETTING thus goes from false back to true.
        QCOMPARE(debugBuild.isFeatureOn(*feature), debug);
    }

    void featureOrder() {
        QStringList names;
        for (const Feature& feature : Feature::values())
            names.append(feature.name);
        // Fixes the full list and its order, so adding, dropping or moving a feature needs a
        // change here as well.
        QCOMPARE(names, (QStringList{"CHANGE_TODAY", "DUMP", "LOCALE_SETTING", "ANIMATE_EXPAND", "STORIES",
                                     "IAU_ASK_DOWNLOAD", "DESKTOP_WINDOWS"}));
    }

    void stubServices() {
        PlatformStub platform{Env{}};
        QCOMPARE(platform.inAppReview()->prepareReview(), false);
        QCOMPARE(platform.inAppReview()->showReview(), false);
        // The in-memory platform's backup channel picks nothing and saves nothing.
        int opened = 0;
        // The answer comes through the callback before open() returns, which is why the counter
        // can be checked right after. A failed check inside the lambda leaves only the lambda.
        platform.dumpChannel()->open([&](const DumpChannel::Opened& answer) {
            ++opened;
            QCOMPARE(answer.text, std::nullopt);
            QVERIFY(answer.error.isEmpty());
        });
        // Without this count, a callback that never ran would skip the checks inside it and go
        // unnoticed.
        QCOMPARE(opened, 1);
        QList<DumpChannel::SaveResult> saved;
        platform.dumpChannel()->save(QStringLiteral("abc"), QStringLiteral("Backup Top Work"),
                                     [&](DumpChannel::SaveResult r) { saved.append(r); });
        QCOMPARE(saved, QList<DumpChannel::SaveResult>{DumpChannel::SaveResult::CANCELLED});
        // Services are created once and kept.
        QCOMPARE(platform.analytics(), platform.analytics());
        QCOMPARE(platform.urlLauncher(), platform.urlLauncher());

        auto channel = std::dynamic_pointer_cast<NotificationChannelStub>(platform.notificationChannel());
        // The cast gives null for any other channel type, so this has to hold before the channel
        // is used.
        QVERIFY(channel);
        // Stands for a reminder with id 7 of habit 1: period of 1 day from 4 March 2023, no day
        // offset, at minute 1200, which is 20:00.
        NotificationItem item{7, 1, QStringLiteral("Run"), 1, 20230304, 0, 1200};
        channel->setNotification(item);
        channel->cancelNotification(3);
        QCOMPARE(channel->setItems, QList<NotificationItem>{item});
        QCOMPARE(channel->cancelledIds, QList<qint64>{3});

        bool ran = false;
        // The given function has to run before runApp() returns, as the flag is read straight
        // away.
        platform.crashReporter()->runApp([&] { ran = true; });
        QVERIFY(ran);
        m_log->lines.clear();
        platform.crashReporter()->logError(QStringLiteral("boom"));
        QCOMPARE(m_log->lines, QStringList{QStringLiteral("boom")});
    }

    void linkOpener_data() {
        QTest::addColumn<bool>("canOpen");
        QTest::newRow("system can open") << true;
        QTest::newRow("system cannot open") << false;
    }
    void linkOpener() {
        QFETCH(bool, canOpen);
        auto analytics = std::make_shared<AnalyticsRecorder>();
        auto handler = std::make_shared<FakeUrlHandler>(canOpen);
        // The recorder is passed in as the last argument, so the events sent by the openers can be
        // read here.
        PlatformLinux platform(Env{}, handler, tempDocuments(QStringLiteral("links")), analytics);
        // A new opener on every access, all bound to the same analytics.
        QVERIFY(platform.urlLauncher() != platform.urlLauncher());

        platform.urlLauncher()->askToLaunchUrl(QStringLiteral("https://example.org/x"));
        platform.urlLauncher()->askToSendEmail(QStringLiteral("me@example.org"));
        // Both links are asked about whether or not the system can open them. The address is first
        // turned into a mailto link with the application name as its subject.
        QCOMPARE(handler->asked, (QStringList{QStringLiteral("https://example.org/x"),
                                              QStringLiteral("mailto:me@example.org?subject=Top Work")}));
        if (canOpen) {
            // Each accepted link is launched once, unchanged and in the order asked.
            QCOMPARE(handler->launched, handler->asked);
            QCOMPARE(analytics->events,
                     (QList<AnalyticsRecorder::Event>{
                         {QStringLiteral("launchUrl"), {{QStringLiteral("url"), QStringLiteral("https://example.org/x")}}},
                         {QStringLiteral("sendEmail"), {{QStringLiteral("email"), QStringLiteral("me@example.org")}}}}));
        } else {
            // A refused link is neither launched nor reported, so the events count only links
            // handed to the system.
            QVERIFY(handler->launched.isEmpty());
            QVERIFY(analytics->events.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
