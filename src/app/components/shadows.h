#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

// Material shadows for the renderer the windows use. The style draws a shadow through a layer,
// and the software renderer leaves a layer blank, taking the surface under the shadow with it:
// there surfaces are drawn flat, with a hairline where a light surface would melt into the page.
class Shadows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // False under the software renderer.
    Q_PROPERTY(bool drawn READ drawn CONSTANT)
public:
    explicit Shadows(bool drawn, QObject* parent = nullptr);

    // Asks the renderer once, when the first screen reaches for it.
    static Shadows* create(QQmlEngine* engine, QJSEngine*);
    // Whether the scene graph of this process draws layers: the renderer of the first window, or
    // of a window made for the question when there is none yet.
    static bool rendererDrawsLayers();

    bool drawn() const { return m_drawn; }

    // The Material elevation to give a surface that asks for `level`: none where shadows are not
    // drawn, which also turns off the layer the style would make for it.
    Q_INVOKABLE int elevation(int level) const { return m_drawn ? level : 0; }

    // For surfaces the style gives a shadow whatever their elevation (a combo box's list, a
    // switch's handle) and for those that need an edge once flat (a menu): where shadows are not
    // drawn, turns off `surface`'s layer and, when `hairline` is not transparent, gives it a border
    // of one pixel in that colour. The style's own binding of the layer is replaced for good.
    Q_INVOKABLE void flatten(QQuickItem* surface, const QColor& hairline) const;

private:
    bool m_drawn;
};
