// Surfaces drawn flat where the renderer leaves layers blank, and left to the style elsewhere.
#include "components/shadows.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>
#include <memory>

// Builds a small QML rectangle with an enabled layer and no border, hands it to Shadows and reads
// the result back through Qt's property system. Shadows(true) has to leave the elevation, layer
// and border as they were; Shadows(false) has to give elevation 0, switch the layer off and draw a
// border of width 1 if the hairline is visible. The tests that need an item declare the engine
// before it, so the item is destroyed first.
class TstShadows : public QObject {
    Q_OBJECT
private:
    // A surface whose layer follows a binding, like the ones the style draws.
    std::unique_ptr<QQuickItem> surface(QQmlEngine& engine) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Rectangle { property bool shadowWanted: true;"
                          " layer.enabled: shadowWanted; border.width: 0 }",
                          QUrl());
        // create() leaves the object to the caller, so the item outlives the component, which goes
        // at the end of this function. A QML error gives null: the errors are printed here and the
        // QVERIFY of the calling test stops it.
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item)
            qWarning() << component.errors();
        return item;
    }

private Q_SLOTS:
    void elevation_data() {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("expected");
        QTest::newRow("drawn") << true << 6 << 6;
        QTest::newRow("drawn, none asked") << true << 0 << 0;
        QTest::newRow("software") << false << 24 << 0;
    }
    void elevation() {
        QFETCH(bool, drawn);
        QFETCH(int, level);
        QFETCH(int, expected);
        QCOMPARE(Shadows(drawn).elevation(level), expected);
    }

    void flatten_data() {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QColor>("hairline");
        QTest::addColumn<bool>("layer");
        QTest::addColumn<int>("borderWidth");
        QTest::newRow("drawn: untouched") << true << QColor(0, 0, 0, 64) << true << 0;
        QTest::newRow("software, hairline") << false << QColor(0, 0, 0, 64) << false << 1;
        // A fully transparent hairline would make an invisible border, so the width has to stay 0.
        QTest::newRow("software, no hairline") << false << QColor(Qt::transparent) << false << 0;
    }
    void flatten() {
        QFETCH(bool, drawn);
        QFETCH(QColor, hairline);
        QFETCH(bool, layer);
        QFETCH(int, borderWidth);
        QQmlEngine engine;
        const auto item = surface(engine);
        QVERIFY(item);

        Shadows(drawn).flatten(item.get(), hairline);

        // layer and border are grouped properties: the item gives an object for each, and enabled,
        // width and color are read from that object.
        const QObject* itemLayer = qvariant_cast<QObject*>(item->property("layer"));
        QVERIFY(itemLayer);
        QCOMPARE(itemLayer->property("enabled").toBool(), layer);
        const QObject* border = qvariant_cast<QObject*>(item->property("border"));
        QVERIFY(border);
        QCOMPARE(border->property("width").toInt(), borderWidth);
        if (borderWidth > 0)
            QCOMPARE(border->property("color").value<QColor>(), hairline);
    }

    // Once flat, the surface stays flat: what the style bound its layer to may change later.
    void flattenOutlivesTheStyleBinding() {
        QQmlEngine engine;
        const auto item = surface(engine);
        QVERIFY(item);
        Shadows(false).flatten(item.get(), QColor(Qt::transparent));
        // A live binding would follow to false and back to true, so a layer still bound to
        // shadowWanted would be on again at the check below.
        item->setProperty("shadowWanted", false);
        item->setProperty("shadowWanted", true);
        QObject* layer = qvariant_cast<QObject*>(item->property("layer"));
        QVERIFY(!layer->property("enabled").toBool());
    }

    void flattenWithoutSurface() { Shadows(false).flatten(nullptr, QColor(Qt::black)); }

    // The offscreen platform has no OpenGL, so its windows render in software.
    void offscreenRendersInSoftware() { QVERIFY(!Shadows::rendererDrawsLayers()); }
};

QTEST_MAIN(TstShadows)
#include "tst_shadows.moc"
