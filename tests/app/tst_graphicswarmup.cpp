// The graphics driver is brought up ahead only when the scene graph is going to draw with OpenGL,
// and a warm-up that finds no driver ends quietly.
#include "main/graphicswarmup.h"

#include <QtTest>

using Api = QSGRendererInterface::GraphicsApi;
using Setup = GraphicsWarmUp::Setup;
// Setup is a column type in the data table below; QTest::addColumn and QFETCH pass column values
// through Qt's meta-type system.
Q_DECLARE_METATYPE(Setup)

class TestGraphicsWarmUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, so a variable that one row of thisRunReadsTheRequestedBackend sets
    // is gone before the next row reads the environment.
    void cleanup() {
        qunsetenv("QMLSCENE_DEVICE");
        qunsetenv("QT_QUICK_BACKEND");
    }

    void wantedOnlyForOpenGl_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("wanted");
        // The case in which every condition holds. Each later row copies it and changes a single
        // field, so the expected answer rests on that field alone.
        const Setup gl{QString(), true, Api::OpenGLRhi, true};
        QTest::newRow("built-in, OpenGL") << gl << true;
        Setup rhi = gl;
        // Asking for "rhi" by name must count the same as asking for nothing, unlike the two other
        // names below.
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
        // The other fields keep their OpenGL-friendly values here, so the chosen API alone has to
        // turn the warm-up down, even where the platform offers OpenGL.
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
        // The static decision is checked first, then an object built from the same setup:
        // started() has to agree with wanted(), so the rule cannot drift away from what the
        // constructor does.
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
        // A null QString compares equal to an empty one, so this row accepts either as "no backend
        // asked for".
        QTest::newRow("nothing asked") << QByteArray() << QByteArray() << QString();
        QTest::newRow("QT_QUICK_BACKEND") << QByteArray() << QByteArray("software") << "software";
        QTest::newRow("QMLSCENE_DEVICE goes first")
            << QByteArray("softwarecontext") << QByteArray("rhi") << "softwarecontext";
    }
    void thisRunReadsTheRequestedBackend() {
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, backend);
        QFETCH(QString, requested);
        // An empty column leaves the variable unset rather than set to nothing. Both variables
        // must be in place before thisRun() is called, as that call reads them.
        if (!device.isEmpty())
            qputenv("QMLSCENE_DEVICE", device);
        if (!backend.isEmpty())
            qputenv("QT_QUICK_BACKEND", backend);
        const Setup setup = GraphicsWarmUp::thisRun();
        QCOMPARE(setup.requestedBackend, requested);
        // The test platform draws with the software renderer: nothing starts.
        QVERIFY(!setup.rhiRendering);
        // In the table above, rhiRendering being false is enough for a refusal; here the same
        // holds for the setup read from the real run, and the default-constructed object must not
        // start either.
        QVERIFY(!GraphicsWarmUp::wanted(setup));
        QVERIFY(!GraphicsWarmUp().started());
    }
};

QTEST_MAIN(TestGraphicsWarmUp)
#include "tst_graphicswarmup.moc"
