#pragma once

#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

// A painted item that, under the software renderer, paints straight into the window's picture
// instead of into an image of its own. There a painted item keeps two images of its size (the one
// it paints and the renderer's, which its first paint detaches into a copy), which for the many
// small cells of a habit list is megabytes. Here the renderer has the item paint itself where it
// draws the item, clipped to what it redraws. Renderers that draw on a thread of their own, and
// those that need a texture, keep the usual image, drawn with one shader whether the item is
// opaque or fading.
class DirectPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DirectPaintedItem(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
};
