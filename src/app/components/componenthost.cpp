/*
 * Keeps one created item in step with two conditions, the active flag and a live component. Both
 * are judged in sync, which acts only when the wanted state differs from the present one. Sizes
 * run both ways: an explicit width or height of the host is pushed into the item, and the item's
 * sizes become the host's implicit size. The ComponentItems functions at the end do the creating
 * and disposing without relying on this class.
 */
#include "componenthost.h"

#include "startup/logutil.h"

#include <QQmlContext>
#include <utility>

ComponentHost::ComponentHost(QQuickItem* parent)
    : QQuickItem(parent) {}

ComponentHost::~ComponentHost() {
    // The item is a child object and goes with the host; it must not report sizes on the way.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
}

void ComponentHost::setSourceComponent(QQmlComponent* component) {
    if (component == m_component)
        return;
    // sync checks only that an item exists, not which component made it, so without this the old
    // item would survive a change of component.
    if (m_item)
        drop();
    m_component = component;
    Q_EMIT sourceComponentChanged();
    sync();
}

void ComponentHost::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    sync();
}

void ComponentHost::componentComplete() {
    QQuickItem::componentComplete();
    sync();
}

void ComponentHost::sync() {
    // Properties set during creation make nothing yet; componentComplete calls sync again once
    // they are all in.
    if (!isComponentComplete())
        return;
    const bool wanted = m_active && m_component;
    if (wanted && !m_item)
        make();
    else if (!wanted && m_item)
        drop();
}

void ComponentHost::make() {
    QQuickItem* item = ComponentItems::make(m_component, this, this, [this](QQuickItem* made) {
        if (widthValid())
            made->setWidth(width());
        if (heightValid())
            made->setHeight(height());
    });
    if (!item)
        return;
    m_item = item;
    ComponentItems::followSizes(item, this, &ComponentHost::updateSizes);
    updateSizes();
    Q_EMIT itemChanged();
}

void ComponentHost::drop() {
    // Cleared first, so that anything run by the teardown below already finds no item.
    QQuickItem* item = std::exchange(m_item, nullptr);
    disconnect(item, nullptr, this, nullptr);
    ComponentItems::drop(item);
    updateSizes();
    Q_EMIT itemChanged();
}

void ComponentHost::updateSizes() {
    if (!m_item) {
        setImplicitSize(0, 0);
        return;
    }
    // Each axis is decided alone. Where the host has its own width, the item's width merely echoes
    // it, so the implicit one is reported: a host set to 200 around an item of implicit width 120
    // reports 120.
    setImplicitSize(widthValid() ? m_item->implicitWidth() : m_item->width(),
                    heightValid() ? m_item->implicitHeight() : m_item->height());
}

void ComponentHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!m_item)
        return;
    if (widthValid() && newGeometry.width() != oldGeometry.width())
        m_item->setWidth(newGeometry.width());
    if (heightValid() && newGeometry.height() != oldGeometry.height())
        m_item->setHeight(newGeometry.height());
}

namespace ComponentItems {

QQuickItem* make(QQmlComponent* component, QQuickItem* host, QQuickItem* parentItem,
                 const std::function<void(QQuickItem*)>& prepare) {
    QQmlContext* context = component->creationContext();
    if (!context)
        context = qmlContext(host);
    QObject* object = component->beginCreate(context);
    if (!object) {
        LogUtil::d(QStringLiteral("ComponentHost: ") + component->errorString());
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        // A creation that was begun has to be completed, even for an object about to be deleted.
        component->completeCreate();
        delete object;
        LogUtil::d(QStringLiteral("ComponentHost: the component makes no item"));
        return nullptr;
    }
    item->setParent(host);
    item->setParentItem(parentItem);
    if (prepare)
        prepare(item);
    component->completeCreate();
    return item;
}

void drop(QQuickItem* item) {
    item->setParentItem(nullptr);
    item->setVisible(false);
    item->deleteLater();
}

} // namespace ComponentItems
