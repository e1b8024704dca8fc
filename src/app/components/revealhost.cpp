/*
 * Makes an item from a component when it is to show, and drops it once it has shrunk away.
 * `setShown` starts the transition, which feeds each number to `setValue`; that calls `sync` to
 * make or drop the item, then `layOut` to size and fade it. Nothing is made before the component
 * is complete, so `componentComplete` runs both steps for the properties set until then.
 */
#include "revealhost.h"

#include "componenthost.h"
#include "insertremovetransition.h"
#include "showntransition.h"

#include <utility>

RevealHost::RevealHost(QQuickItem* parent)
    : QQuickItem(parent)
    , m_holder(new QQuickItem(this))
    , m_transition(new ShownTransition(this, [this](qreal value) { setValue(value); })) {}

RevealHost::~RevealHost() {
    // The item goes with the holder; it must not report sizes on the way.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
}

void RevealHost::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
    // Coming in, the item is there from the first frame of the animation.
    sync();
    // Made settled: only a change after that is animated.
    m_transition->moveTo(m_value, shown ? 1 : 0, m_duration, isComponentComplete());
}

// A running animation keeps its old duration; the new one counts from the next change of `shown`.
void RevealHost::setDuration(int duration) {
    if (duration == m_duration)
        return;
    m_duration = duration;
    Q_EMIT durationChanged();
}

void RevealHost::setParams(const AnimationParams& params) {
    if (params == m_params)
        return;
    m_params = params;
    Q_EMIT paramsChanged();
    // `m_value` is the same, but `sizeValue` shares this signal and depends on the params.
    Q_EMIT valueChanged();
    layOut();
}

void RevealHost::setOrientation(Qt::Orientation orientation) {
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    Q_EMIT orientationChanged();
    layOut();
}

void RevealHost::setSourceComponent(QQmlComponent* component) {
    if (component == m_component)
        return;
    if (m_item)
        drop();
    m_component = component;
    Q_EMIT sourceComponentChanged();
    sync();
}

void RevealHost::setValue(qreal value) {
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
    sync();
    layOut();
}

void RevealHost::componentComplete() {
    QQuickItem::componentComplete();
    sync();
    layOut();
}

void RevealHost::sync() {
    if (!isComponentComplete())
        return;
    // While hiding, the item stays until the value reaches 0: at 0.2 it is kept, at 0 dropped.
    const bool wanted = m_component && (m_shown || m_value > 0);
    if (wanted && !m_item)
        make();
    else if (!wanted && m_item)
        drop();
}

void RevealHost::make() {
    QQuickItem* item = ComponentItems::make(m_component, this, m_holder, [this](QQuickItem* made) {
        if (m_orientation == Qt::Vertical)
            made->setWidth(width());
    });
    // `m_item` stays null here, so the next `sync` tries again.
    if (!item)
        return;
    m_item = item;
    ComponentItems::followSizes(item, this, &RevealHost::layOut);
    layOut();
    Q_EMIT itemChanged();
}

void RevealHost::drop() {
    // Needs an item, which both callers check. The member is cleared first, so `layOut` and the
    // handlers of `itemChanged` find none.
    QQuickItem* item = std::exchange(m_item, nullptr);
    disconnect(item, nullptr, this, nullptr);
    ComponentItems::drop(item);
    layOut();
    Q_EMIT itemChanged();
}

void RevealHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

void RevealHost::layOut() {
    const qreal size = m_params.size(m_value);
    const qreal opacity = m_params.opacity(m_value);
    if (m_orientation == Qt::Vertical) {
        // Set before the height is read, since the item's height may depend on its width.
        if (m_item && m_item->width() != width())
            m_item->setWidth(width());
        layOutGrowing(this, m_holder, m_item, size, opacity, Qt::AlignVCenter);
    } else {
        m_holder->setOpacity(opacity);
        const qreal itemWidth = m_item ? m_item->implicitWidth() : 0;
        if (m_item)
            m_item->setSize(QSizeF(m_item->implicitWidth(), m_item->implicitHeight()));
        // The holder keeps the item's full width and only the implicit width is cut: an item 80
        // wide at size 0.25 asks for 20.
        m_holder->setSize(QSizeF(itemWidth, height()));
        // An earlier vertical layout may have left the holder off the top.
        m_holder->setY(0);
        m_holder->setVisible(m_value > 0);
        setImplicitSize(itemWidth * size, m_item ? m_item->implicitHeight() : 0);
        setClip(m_value < 1);
    }
}
