// Runs every tst_*.qml of this folder against the real QML module, with the stub platform, the
// in-memory store, the Material style and the bundled fonts, as the application would start.
#include "appcontext.h"
#include "entity/habit.h"
#include "platform_stub/dumpchannelfiles.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "shell/bundledfonts.h"
#include "startup/di.h"
#include "startup/testhooks.h"
#include "stories/storiesrepo.h"
#include "testclock.h"
#include "testdata.h"
#include "testfiles.h"
#include "testlog.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

// Analytics that keeps the events, app opens and screen views for the tests to read.
class RecordingAnalytics final : public AnalyticsStub {
public:
    void logEvent(const QString& name, const AnalyticsParams& parameters) override {
        events.append({name, parameters});
    }
    void logAppOpen() override { ++appOpens; }
    NavigatorObserver createNavigatorObserver() override {
        return [this](const QString& route) { screenViews.append(route); };
    }

    QList<AnalyticsRecorder::Event> events;
    int appOpens = 0;
    QStringList screenViews;
};

class RecordingUrlLauncher final : public UrlLauncher {
public:
    void askToLaunchUrl(const QString& url) override { urls.append(url); }
    void askToSendEmail(const QString& email) override { urls.append(email); }
    QStringList urls;
};

// An update service the tests can make report a downloaded update.
class ScriptedInAppUpdate final : public InAppUpdate {
public:
    void init(std::function<void()>, std::function<void()> onReadyToInstall) override {
        readyToInstall = std::move(onReadyToInstall);
    }
    void downloadUpdate() override {}
    void installUpdate() override { ++installs; }
    std::function<void()> readyToInstall;
    int installs = 0;
};

// The in-memory store, which the tests can make report that it cannot save.
class FailableStorage final : public QObject, public Storage {
    Q_OBJECT
public:
    std::optional<StorageValue> get(const QString& key) const override { return m_map.get(key); }
    void remove(const QString& key) override { m_map.remove(key); }
    QStringList keys() const override { return m_map.keys(); }
    std::optional<QString> saveError() const override { return m_saveError; }
    QMetaObject::Connection onSaveStatusChanged(QObject* context,
                                                std::function<void()> changed) override {
        return connect(this, &FailableStorage::saveStatusChanged, context, std::move(changed));
    }
    void setSaveError(const std::optional<QString>& error) {
        m_saveError = error;
        Q_EMIT saveStatusChanged();
    }

Q_SIGNALS:
    void saveStatusChanged();

protected:
    void put(const QString& key, const StorageValue& value) override { m_map.setValue(key, value); }

private:
    StorageMap m_map;
    std::optional<QString> m_saveError;
};

class FailableStorageProvider final : public StorageProvider {
public:
    std::shared_ptr<Storage> provide() override { return storage; }
    const std::shared_ptr<FailableStorage> storage = std::make_shared<FailableStorage>();
};

// The stub platform with services that record what the interface asked of them, and backups
// as files in `backupFolder` picked through the test's file dialog.
class RecordingPlatform final : public PlatformStub {
public:
    RecordingPlatform(Env env, std::shared_ptr<RecordingAnalytics> analytics, QString backupFolder)
        : PlatformStub(env, std::move(analytics))
        , dumpFiles(std::make_shared<DumpChannelFiles>([backupFolder] { return backupFolder; })) {}
    std::shared_ptr<UrlLauncher> urlLauncher() override { return launcher; }
    std::shared_ptr<InAppUpdate> inAppUpdate() override { return update; }
    std::shared_ptr<DumpChannel> dumpChannel() override { return dumpFiles; }
    std::shared_ptr<StorageProvider> storageProvider() override { return store; }

    const std::shared_ptr<FailableStorageProvider> store =
        std::make_shared<FailableStorageProvider>();
    const std::shared_ptr<RecordingUrlLauncher> launcher = std::make_shared<RecordingUrlLauncher>();
    const std::shared_ptr<ScriptedInAppUpdate> update = std::make_shared<ScriptedInAppUpdate>();
    const std::shared_ptr<DumpChannelFiles> dumpFiles;
};

// What the interface told the platform: analytics events, screen views, opened links.
class TestPlatformBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appOpens READ appOpens)
    Q_PROPERTY(QStringList screenViews READ screenViews)
    Q_PROPERTY(QStringList launchedUrls READ launchedUrls)
    Q_PROPERTY(int installs READ installs)
public:
    TestPlatformBridge(std::shared_ptr<RecordingAnalytics> analytics,
                       std::shared_ptr<RecordingPlatform> platform)
        : m_analytics(std::move(analytics))
        , m_platform(std::move(platform)) {}

    int appOpens() const { return m_analytics->appOpens; }
    QStringList screenViews() const { return m_analytics->screenViews; }
    QStringList launchedUrls() const { return m_platform->launcher->urls; }
    int installs() const { return m_platform->update->installs; }

    // The parameters of each event of this name, in the order logged, as objects.
    Q_INVOKABLE QVariantList events(const QString& name) const {
        QVariantList list;
        for (const AnalyticsRecorder::Event& event : m_analytics->events) {
            if (event.name != name)
                continue;
            QVariantMap parameters;
            for (const auto& [key, value] : event.parameters)
                parameters.insert(key, value);
            list.append(parameters);
        }
        return list;
    }
    Q_INVOKABLE void clear() {
        m_analytics->events.clear();
        m_analytics->appOpens = 0;
        m_analytics->screenViews.clear();
        m_platform->launcher->urls.clear();
        m_platform->update->installs = 0;
    }
    // As if the store could not save (`error` not empty) or could again (empty).
    Q_INVOKABLE void setSaveError(const QString& error) {
        m_platform->store->storage->setSaveError(error.isEmpty() ? std::nullopt
                                                                 : std::optional<QString>(error));
    }
    // As if a screen reader started or stopped using the program.
    Q_INVOKABLE void setAccessibilityActive(bool active) { QAccessible::setActive(active); }
    // As if the store had finished downloading an update (after TheState.initIAU).
    Q_INVOKABLE void reportUpdateReadyToInstall() {
        if (m_platform->update->readyToInstall)
            m_platform->update->readyToInstall();
    }

private:
    std::shared_ptr<RecordingAnalytics> m_analytics;
    std::shared_ptr<RecordingPlatform> m_platform;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() {
        TestHooks::isUiTest = true;
        QStandardPaths::setTestModeEnabled(true);
        m_logger = RecordingLogger::install();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        BundledFonts::load();
        m_analytics = std::make_shared<RecordingAnalytics>();
        auto di = DiFactory::createDi([this](const Env& env) {
            m_platform = std::make_shared<RecordingPlatform>(env, m_analytics, m_files.path());
            return m_platform;
        });
        m_context = std::make_unique<AppContext>(
            AppContext::Shared::from(std::move(di), DiFactory::storiesRepo()));
    }

    // After the last engine has gone: nothing of the run outlives the application.
    void cleanupTestCase() { m_context.reset(); }

    void qmlEngineAvailable(QQmlEngine* engine) {
        // The module lives in the resources of the static plugin.
        engine->addImportPath(QStringLiteral("qrc:/"));
        m_context->attachTo(engine);
        qmlRegisterSingletonType<TestClock>(
            "TopWork.Testing", 1, 0, "TestClock",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new TestClock; });
        auto logger = m_logger;
        qmlRegisterSingletonType<TestLog>(
            "TopWork.Testing", 1, 0, "TestLog",
            [logger](QQmlEngine*, QJSEngine*) -> QObject* { return new TestLog(logger); });
        auto analytics = m_analytics;
        auto platform = m_platform;
        qmlRegisterSingletonType<TestPlatformBridge>(
            "TopWork.Testing", 1, 0, "TestPlatform",
            [analytics, platform](QQmlEngine*, QJSEngine*) -> QObject* {
                return new TestPlatformBridge(analytics, platform);
            });
        const QString folder = m_files.path();
        const std::shared_ptr<Di> di = m_context->di();
        qmlRegisterSingletonType<TestFiles>("TopWork.Testing", 1, 0, "TestFiles",
                                            [folder, di](QQmlEngine*, QJSEngine*) -> QObject* {
                                                return new TestFiles(folder, di);
                                            });
        qmlRegisterSingletonType<TestData>(
            "TopWork.Testing", 1, 0, "TestData",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new TestData; });
    }

private:
    QTemporaryDir m_files;
    std::unique_ptr<AppContext> m_context;
    std::shared_ptr<RecordingLogger> m_logger;
    std::shared_ptr<RecordingAnalytics> m_analytics;
    std::shared_ptr<RecordingPlatform> m_platform;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)

#include "tst_qml.moc"
