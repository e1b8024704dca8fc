// The engine's thread, busy outside its event loop, lets an asynchronous load go on by serving the
// loader, and runs nothing else that is queued for it while it does.
#include "main/loaderservice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TstLoaderService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void asynchronousLoadFinishesWhileServed_data() {
        QTest::addColumn<QByteArray>("qml");
        // Importing a module makes the loader wait for its plug-in's set-up on this thread.
        QTest::newRow("a module's plug-in") << QByteArray("import QtQuick\nItem { width: 3 }\n");
        QTest::newRow("two modules")
            << QByteArray("import QtQuick\nimport QtQuick.Window\nItem { width: 3 }\n");
    }
    void asynchronousLoadFinishesWhileServed() {
        QFETCH(QByteArray, qml);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("Probe.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(qml);
        file.close();

        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(file.fileName()),
                                QQmlComponent::Asynchronous);
        // No event loop runs: only serving the loader moves the load on.
        QElapsedTimer clock;
        clock.start();
        LoaderService::serveUntil([&] {
            return component.status() != QQmlComponent::Loading || clock.elapsed() > 20000;
        });
        QCOMPARE(component.status(), QQmlComponent::Ready);
        const std::unique_ptr<QObject> item(component.create());
        QVERIFY(item);
        QCOMPARE(item->property("width").toInt(), 3);
    }

    void otherQueuedWorkWaitsForTheEventLoop() {
        bool ran = false;
        QMetaObject::invokeMethod(
            this, [&ran] { ran = true; }, Qt::QueuedConnection);
        QObject* doomed = new QObject;
        QPointer<QObject> watch(doomed);
        doomed->deleteLater();
        LoaderService::serve();
        QVERIFY(!ran);
        QVERIFY(watch);
        QTRY_VERIFY(ran);
    }

    void serveUntilStopsOnceDone() {
        int asked = 0;
        LoaderService::serveUntil([&asked] { return ++asked == 3; }, std::chrono::microseconds(10));
        QCOMPARE(asked, 3);
    }
};

QTEST_MAIN(TstLoaderService)
#include "tst_loaderservice.moc"
