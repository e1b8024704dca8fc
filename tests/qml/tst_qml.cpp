// Runs every tst_*.qml of this folder against the real QML module, with the stub platform, the
// in-memory store, the Material style and the bundled fonts, as the application would start.
#include "appcontext.h"
#include "recordinglogger.h"
#include "startup/di.h"
#include "startup/testhooks.h"
#include "testclock.h"
#include "testlog.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() {
        TestHooks::isUiTest = true;
        QStandardPaths::setTestModeEnabled(true);
        m_logger = RecordingLogger::install();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        for (const char* font :
             {":/assets/fonts/Roboto-Regular.ttf", ":/assets/fonts/Roboto-Medium.ttf",
              ":/assets/fonts/Roboto-Bold.ttf", ":/assets/fonts/MaterialIcons-Regular.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
        AppContext::install(DiFactory::theDefault());
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        // The module lives in the resources of the static plugin.
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonType<TestClock>(
            "TopWork.Testing", 1, 0, "TestClock",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new TestClock; });
        auto logger = m_logger;
        qmlRegisterSingletonType<TestLog>(
            "TopWork.Testing", 1, 0, "TestLog",
            [logger](QQmlEngine*, QJSEngine*) -> QObject* { return new TestLog(logger); });
    }

private:
    std::shared_ptr<RecordingLogger> m_logger;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)

#include "tst_qml.moc"
