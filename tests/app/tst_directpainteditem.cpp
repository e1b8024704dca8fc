// Painted items under the software renderer paint straight into the window: what they paint
// shows where they are, follows their changes, and keeps to their clip and opacity.
#include "components/directpainteditem.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

// Fills itself with one colour and counts its paints.
class Swatch : public DirectPaintedItem {
public:
    explicit Swatch(QQuickItem* parent = nullptr)
        : DirectPaintedItem(parent) {}

    void setColor(const QColor& color) {
        m_color = color;
        update();
    }
    int paints() const { return m_paints; }

    void paint(QPainter* painter) override {
        ++m_paints;
        painter->fillRect(QRectF(0, 0, width(), height()), m_color);
    }

private:
    QColor m_color = Qt::red;
    int m_paints = 0;
};

// Channels within a step of rounding of the expected colour.
bool near(QRgb actual, const QColor& expected) {
    return std::abs(qRed(actual) - expected.red()) <= 2 &&
           std::abs(qGreen(actual) - expected.green()) <= 2 &&
           std::abs(qBlue(actual) - expected.blue()) <= 2;
}

} // namespace

class TstDirectPaintedItem : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickWindow> m_window;

    QImage shown() {
        // Let the window render the latest state before taking its picture.
        QTest::qWait(30);
        return m_window->grabWindow();
    }

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void init() {
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::white);
        m_window->resize(100, 100);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }

    void cleanup() { m_window.reset(); }

    // What the item paints lands on its own rectangle and nowhere else.
    void paintsItsRectangle_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("inside") << QPoint(20, 20) << QColor(Qt::red);
        QTest::newRow("last pixel") << QPoint(39, 29) << QColor(Qt::red);
        QTest::newRow("left of it") << QPoint(5, 20) << QColor(Qt::white);
        QTest::newRow("right of it") << QPoint(41, 20) << QColor(Qt::white);
        QTest::newRow("below it") << QPoint(20, 31) << QColor(Qt::white);
    }
    void paintsItsRectangle() {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        Swatch swatch(m_window->contentItem());
        swatch.setPosition({10, 10});
        swatch.setSize({30, 20});
        const QImage image = shown();
        QVERIFY2(near(image.pixel(pixel), expected), qPrintable(QColor(image.pixel(pixel)).name()));
    }

    // A change is painted again, and a move leaves nothing behind.
    void followsChanges() {
        Swatch swatch(m_window->contentItem());
        swatch.setSize({30, 30});
        QVERIFY(near(shown().pixel(15, 15), Qt::red));
        const int paints = swatch.paints();

        swatch.setColor(Qt::blue);
        QImage image = shown();
        QVERIFY(swatch.paints() > paints);
        QVERIFY(near(image.pixel(15, 15), Qt::blue));

        swatch.setPosition({60, 60});
        image = shown();
        QVERIFY(near(image.pixel(15, 15), Qt::white));
        QVERIFY(near(image.pixel(75, 75), Qt::blue));
    }

    // What the screen shows after a change that redraws only part of the window: the item is
    // drawn again within the redrawn region only, under what lies over it.
    void partialRedrawKeepsWhatLiesAbove() {
        Swatch swatch(m_window->contentItem());
        swatch.setSize({60, 60});
        QQuickItem cover(m_window->contentItem());
        // An item over the swatch, and a small one whose change dirties only its own corner.
        auto* over = new Swatch(&cover);
        over->setColor(Qt::blue);
        over->setPosition({30, 0});
        over->setSize({30, 60});
        Swatch corner(m_window->contentItem());
        corner.setColor(Qt::green);
        corner.setSize({10, 10});
        QTest::qWait(50);

        const int paints = swatch.paints();
        corner.setColor(Qt::yellow);
        QTest::qWait(50);
        // The swatch under the corner was drawn again, for the corner's region.
        QVERIFY(swatch.paints() > paints);
        const QImage onScreen = m_window->screen()->grabWindow(m_window->winId()).toImage();
        if (onScreen.isNull())
            QSKIP("this platform does not picture its windows");
        QVERIFY(near(onScreen.pixel(5, 5), Qt::yellow));
        QVERIFY(near(onScreen.pixel(20, 20), Qt::red));
        QVERIFY2(near(onScreen.pixel(45, 30), Qt::blue),
                 qPrintable(QColor(onScreen.pixel(45, 30)).name()));
    }

    // An item with nothing of it left to redraw paints nothing: one changed under an opaque item,
    // or outside its clipping parent, leaves what is shown there as it was.
    void hiddenChangeLeavesWhatCoversIt_data() {
        QTest::addColumn<bool>("underCover");
        QTest::newRow("under an opaque item") << true;
        QTest::newRow("outside its clipping parent") << false;
    }
    void hiddenChangeLeavesWhatCoversIt() {
        QFETCH(bool, underCover);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Item { width: 100; height: 100\n"
                          "  Item { objectName: 'clipper'; width: 100; height: 50; clip: true }\n"
                          "  Rectangle { objectName: 'cover'; y: 50; width: 100; height: 50;"
                          "              color: 'blue' } }",
                          QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(m_window->contentItem());
        auto* clipper = root->findChild<QQuickItem*>(QStringLiteral("clipper"));
        auto* cover = root->findChild<QQuickItem*>(QStringLiteral("cover"));
        QVERIFY(clipper && cover);
        // Under the cover: drawn before it and wholly under it. Outside the clipper: below it,
        // where the clipper's sibling shows.
        auto* swatch = new Swatch(underCover ? root.get() : clipper);
        if (underCover)
            swatch->stackBefore(cover);
        swatch->setPosition({20, 60});
        swatch->setSize({40, 30});
        QVERIFY(near(shown().pixel(40, 75), Qt::blue));

        swatch->setColor(Qt::green);
        QTest::qWait(50);
        QVERIFY2(near(m_window->grabWindow().pixel(40, 75), Qt::blue),
                 qPrintable(QColor(m_window->grabWindow().pixel(40, 75)).name()));
        const QImage onScreen = m_window->screen()->grabWindow(m_window->winId()).toImage();
        if (!onScreen.isNull())
            QVERIFY2(near(onScreen.pixel(40, 75), Qt::blue),
                     qPrintable(QColor(onScreen.pixel(40, 75)).name()));
    }

    // A clipping parent bounds the paint; the item's opacity blends it.
    void keepsToClipAndOpacity() {
        QQuickItem clipper(m_window->contentItem());
        clipper.setSize({20, 20});
        clipper.setClip(true);
        Swatch clipped(&clipper);
        clipped.setSize({50, 50});

        Swatch faded(m_window->contentItem());
        faded.setPosition({60, 60});
        faded.setSize({30, 30});
        faded.setOpacity(0.5);

        const QImage image = shown();
        QVERIFY(near(image.pixel(10, 10), Qt::red));
        QVERIFY(near(image.pixel(30, 30), Qt::white));
        QVERIFY2(near(image.pixel(75, 75), QColor(255, 127, 127)),
                 qPrintable(QColor(image.pixel(75, 75)).name()));
    }
};

QTEST_MAIN(TstDirectPaintedItem)
#include "tst_directpainteditem.moc"
