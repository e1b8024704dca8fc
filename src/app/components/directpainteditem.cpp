#include "directpainteditem.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QThread>

namespace {

// Has the item paint itself into the software renderer's painter, where the renderer draws it.
class DirectPaintNode final : public QSGRenderNode {
public:
    DirectPaintNode(QQuickWindow* window, DirectPaintedItem* item)
        : m_window(window)
        , m_item(item) {}

    void setRect(const QRectF& rect) { m_rect = rect; }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

    void render(const RenderState* state) override {
        if (!m_window || !m_item)
            return;
        QSGRendererInterface* renderer = m_window->rendererInterface();
        auto* painter = renderer ? static_cast<QPainter*>(renderer->getResource(
                                       m_window, QSGRendererInterface::PainterResource))
                                 : nullptr;
        if (!painter)
            return;
        // The region the renderer redraws, in window coordinates: set before the transform. An
        // empty one means nothing of the item is to be redrawn (it is hidden or clipped away),
        // not "no clip": painted then, the item would land over what covers it, which is not
        // redrawn this frame. It narrows the renderer's own clip rather than replacing it.
        const QRegion* clip = state->clipRegion();
        if (clip && clip->isEmpty())
            return;
        if (clip)
            painter->setClipRegion(*clip, Qt::IntersectClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        if (m_item->antialiasing())
            painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                    QPainter::SmoothPixmapTransform);
        if (m_item->fillColor().alpha() > 0)
            painter->fillRect(m_rect, m_item->fillColor());
        m_item->paint(painter);
    }

private:
    QPointer<QQuickWindow> m_window;
    QPointer<DirectPaintedItem> m_item;
    QRectF m_rect;
};

// The image of a painted item is drawn with one shader while the item is fully opaque and with
// another while it fades (as a card grows in or shrinks away); the renderer compiles each the first
// time it needs it, and the first compile in a process sets the driver's compiler up, tens of
// milliseconds in the middle of the animation. Without its opaque material the node draws with
// the fading one throughout: the first frame has it ready, from the toolkit's shader cache after
// the first start, and a card that fades needs nothing new. The opaque one saved multiplying by
// an opacity of 1.
QSGNode* withOneShader(QSGNode* node) {
    if (auto* geometryNode = dynamic_cast<QSGGeometryNode*>(node);
        geometryNode && geometryNode->opaqueMaterial())
        geometryNode->setOpaqueMaterial(nullptr);
    return node;
}

bool paintsWithSoftware(const QQuickWindow* window) {
    const QSGRendererInterface* renderer = window ? window->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

DirectPaintedItem::DirectPaintedItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

QSGNode* DirectPaintedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) {
    QQuickWindow* window = this->window();
    // The scene is synchronised on this item's thread only where it is also drawn there; a
    // renderer on a thread of its own must not call into the item, and keeps the image.
    if (!paintsWithSoftware(window) || QThread::currentThread() != thread())
        return withOneShader(QQuickPaintedItem::updatePaintNode(oldNode, data));
    const QRectF bounds(0, 0, width(), height());
    if (bounds.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = dynamic_cast<DirectPaintNode*>(oldNode);
    if (!node) {
        delete oldNode;
        node = new DirectPaintNode(window, this);
    }
    node->setRect(bounds);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
