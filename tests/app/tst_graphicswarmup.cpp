// The graphics driver is brought up ahead only when the scene graph is going to draw with OpenGL,
// and a warm-up that finds no driver ends quietly. The shader compiler is set up after the first
// frame of a window that draws with OpenGL, and only then.
#include "main/graphicswarmup.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using Api = QSGRendererInterface::GraphicsApi;
using Setup = GraphicsWarmUp::Setup;
Q_DECLARE_METATYPE(Setup)

class TestGraphicsWarmUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        qunsetenv("QMLSCENE_DEVICE");
        qunsetenv("QT_QUICK_BACKEND");
    }

    void wantedOnlyForOpenGl_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("wanted");
        const Setup gl{QString(), true, Api::OpenGLRhi, true};
        QTest::newRow("built-in, OpenGL") << gl << true;
        Setup rhi = gl;
        rhi.requestedBackend = QStringLiteral("rhi");
        QTest::newRow("built-in by name") << rhi << true;
        Setup software = gl;
        software.requestedBackend = QStringLiteral("software");
        QTest::newRow("software asked for") << software << false;
        Setup other = gl;
        other.requestedBackend = QStringLiteral("openvg");
        QTest::newRow("another adaptation") << other << false;
        Setup noRhi = gl;
        noRhi.rhiRendering = false;
        QTest::newRow("platform draws without it (offscreen)") << noRhi << false;
        const std::pair<Api, const char*> others[] = {{Api::Vulkan, "Vulkan"},
                                                      {Api::Direct3D11, "Direct3D 11"},
                                                      {Api::Metal, "Metal"},
                                                      {Api::Null, "null"},
                                                      {Api::Software, "software API"}};
        for (const auto& [api, name] : others) {
            Setup notGl = gl;
            notGl.api = api;
            QTest::newRow(name) << notGl << false;
        }
        Setup noGl = gl;
        noGl.openGl = false;
        QTest::newRow("platform without OpenGL") << noGl << false;
    }
    void wantedOnlyForOpenGl() {
        QFETCH(Setup, setup);
        QFETCH(bool, wanted);
        QCOMPARE(GraphicsWarmUp::wanted(setup), wanted);
        GraphicsWarmUp warmUp(setup);
        QCOMPARE(warmUp.started(), wanted);
        // Under the test platform no driver comes up: the thread ends on its own, and waiting for
        // it twice is harmless.
        warmUp.finish();
        warmUp.finish();
    }

    void thisRunReadsTheRequestedBackend_data() {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("backend");
        QTest::addColumn<QString>("requested");
        QTest::newRow("nothing asked") << QByteArray() << QByteArray() << QString();
        QTest::newRow("QT_QUICK_BACKEND") << QByteArray() << QByteArray("software") << "software";
        QTest::newRow("QMLSCENE_DEVICE goes first")
            << QByteArray("softwarecontext") << QByteArray("rhi") << "softwarecontext";
    }
    void thisRunReadsTheRequestedBackend() {
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, backend);
        QFETCH(QString, requested);
        if (!device.isEmpty())
            qputenv("QMLSCENE_DEVICE", device);
        if (!backend.isEmpty())
            qputenv("QT_QUICK_BACKEND", backend);
        const Setup setup = GraphicsWarmUp::thisRun();
        QCOMPARE(setup.requestedBackend, requested);
        // The test platform draws with the software renderer: nothing starts.
        QVERIFY(!setup.rhiRendering);
        QVERIFY(!GraphicsWarmUp::wanted(setup));
        QVERIFY(!GraphicsWarmUp().started());
    }

    // With the test platform's software renderer nothing is compiled; under a display with
    // OpenGL (QT_QPA_PLATFORM=xcb, QT_QUICK_BACKEND unset) exactly one shader is, after the first
    // frame, and none for the frames after it.
    void shaderCompilerSetUpOnceAfterTheFirstFrame() {
        const int before = ShaderCompilerWarmUp::compiled();
        QQuickWindow window;
        window.resize(120, 80);
        window.setColor(Qt::white);
        auto* item = new QQuickItem(window.contentItem());
        item->setSize(QSizeF(40, 40));
        ShaderCompilerWarmUp::afterFirstFrame(&window);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.show();
        QVERIFY(frames.wait(5000));
        const QSGRendererInterface* renderer = window.rendererInterface();
        QVERIFY(renderer);
        if (renderer->graphicsApi() == QSGRendererInterface::OpenGL) {
            QTRY_COMPARE(ShaderCompilerWarmUp::compiled(), before + 1);
        } else {
            // The job would have run within the next frames.
            window.update();
            QVERIFY(frames.wait(5000));
            QTest::qWait(50);
            QCOMPARE(ShaderCompilerWarmUp::compiled(), before);
        }
        // Later frames compile nothing more.
        item->setX(20);
        window.update();
        QVERIFY(frames.wait(5000));
        QTest::qWait(50);
        QCOMPARE(ShaderCompilerWarmUp::compiled(),
                 before + (renderer->graphicsApi() == QSGRendererInterface::OpenGL ? 1 : 0));
        // A window that is gone is no matter.
        ShaderCompilerWarmUp::afterFirstFrame(nullptr);
    }
};

QTEST_MAIN(TestGraphicsWarmUp)
#include "tst_graphicswarmup.moc"
