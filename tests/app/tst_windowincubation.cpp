// A window made by a plain engine builds what its asynchronous loaders hold a slice at a time,
// between frames, once the engine has the window's incubation controller.
#include "main/windowincubation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {

// A window whose loader, off at first, builds a heavy item asynchronously once switched on.
const char* const windowQml = R"(
import QtQuick
Window {
    width: 200; height: 200; visible: true
    property alias loader: loader
    Loader {
        id: loader
        active: false
        asynchronous: true
        sourceComponent: Component {
            Item { Repeater { model: 400; Item { Rectangle { width: 2; height: 2 } } } }
        }
    }
}
)";

} // namespace

class TstWindowIncubation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void asynchronousLoaderBuildsBetweenFrames_data() {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("readyAtOnce");
        QTest::newRow("controller shared") << true << false;
        // Without it the loader's "asynchronous" build is done before active returns.
        QTest::newRow("plain engine") << false << true;
    }
    void asynchronousLoaderBuildsBetweenFrames() {
        QFETCH(bool, shared);
        QFETCH(bool, readyAtOnce);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(windowQml, QUrl());
        const std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        if (shared)
            QVERIFY(shareWindowIncubation(&engine, window.get()));
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow*>(window.get())));

        auto* loader = window->property("loader").value<QQuickItem*>();
        QVERIFY(loader);
        loader->setProperty("active", true);
        QCOMPARE(loader->property("item").value<QQuickItem*>() != nullptr, readyAtOnce);
        QTRY_VERIFY(loader->property("item").value<QQuickItem*>() != nullptr);
        QCOMPARE(loader->property("item").value<QQuickItem*>()->childItems().size(), 401);
    }

    void onlyAQuickWindowHasAController() {
        QQmlEngine engine;
        QObject notAWindow;
        QVERIFY(!shareWindowIncubation(&engine, &notAWindow));
        QVERIFY(!shareWindowIncubation(&engine, nullptr));
        QCOMPARE(engine.incubationController(), nullptr);
    }
};

QTEST_MAIN(TstWindowIncubation)
#include "tst_windowincubation.moc"
