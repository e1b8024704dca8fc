#include "shadows.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <memory>

namespace {

bool drawsLayers(const QQuickWindow* window) {
    const QSGRendererInterface* renderer = window->rendererInterface();
    return !renderer || renderer->graphicsApi() != QSGRendererInterface::Software;
}

} // namespace

Shadows::Shadows(bool drawn, QObject* parent)
    : QObject(parent)
    , m_drawn(drawn) {}

Shadows* Shadows::create(QQmlEngine* engine, QJSEngine*) {
    return new Shadows(rendererDrawsLayers(), engine);
}

bool Shadows::rendererDrawsLayers() {
    // The scene graph picks its renderer when the first window is made (the software one where
    // the platform has no OpenGL), and every later window gets the same.
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (const auto* quickWindow = qobject_cast<const QQuickWindow*>(window))
            return drawsLayers(quickWindow);
    }
    const auto probe = std::make_unique<QQuickWindow>();
    return drawsLayers(probe.get());
}

void Shadows::flatten(QQuickItem* surface, const QColor& hairline) const {
    if (m_drawn || !surface)
        return;
    // A write through QQmlProperty drops the style's binding of the layer, like an assignment in
    // a script, so a later change of what it was bound to does not switch the layer back on.
    QQmlProperty(surface, QStringLiteral("layer.enabled")).write(false);
    if (hairline.alpha() > 0) {
        QQmlProperty(surface, QStringLiteral("border.width")).write(1);
        QQmlProperty(surface, QStringLiteral("border.color")).write(hairline);
    }
}
