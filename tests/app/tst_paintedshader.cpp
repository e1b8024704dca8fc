// With a renderer that draws painted items from textures, a painted item draws with the same
// material whether it is opaque or fading, so that a card growing in or shrinking away needs no
// shader that its first frame did not. The renderer of the test platform paints directly, which
// this does not cover: run under a display with OpenGL (QT_QPA_PLATFORM=xcb).
#include "components/directpainteditem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QtTest>
#include <atomic>

namespace {

// Notes the materials of its node each time the scene graph takes it.
class Swatch : public DirectPaintedItem {
public:
    explicit Swatch(QQuickItem* parent = nullptr)
        : DirectPaintedItem(parent) {}

    std::atomic<QSGMaterial*> material{nullptr};
    std::atomic<QSGMaterial*> opaqueMaterial{nullptr};
    std::atomic<int> updates{0};

    void paint(QPainter* painter) override {
        painter->fillRect(QRectF(0, 0, width(), height()), Qt::darkCyan);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override {
        QSGNode* node = DirectPaintedItem::updatePaintNode(oldNode, data);
        if (auto* geometryNode = dynamic_cast<QSGGeometryNode*>(node)) {
            material = geometryNode->material();
            opaqueMaterial = geometryNode->opaqueMaterial();
        }
        ++updates;
        return node;
    }
};

} // namespace

class TstPaintedShader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneMaterialOpaqueAndFading() {
        QQuickWindow window;
        window.resize(160, 120);
        auto* swatch = new Swatch(window.contentItem());
        swatch->setSize(QSizeF(60, 40));
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.show();
        QVERIFY(frames.wait(5000));
        const QSGRendererInterface* renderer = window.rendererInterface();
        QVERIFY(renderer);
        if (renderer->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("The software renderer paints the item directly, without a texture.");
        QTRY_VERIFY(swatch->updates > 0);
        QSGMaterial* const atRest = swatch->material;
        QVERIFY(atRest);
        QCOMPARE(swatch->opaqueMaterial.load(), nullptr);

        const int before = swatch->updates;
        swatch->setOpacity(0.5);
        swatch->update();
        QTRY_VERIFY(swatch->updates > before);
        QCOMPARE(swatch->material.load(), atRest);
        QCOMPARE(swatch->opaqueMaterial.load(), nullptr);
    }
};

QTEST_MAIN(TstPaintedShader)
#include "tst_paintedshader.moc"
