#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

// Holds one item made from a component while `active`, as a Loader does, but makes it in the
// component's own context: the Loader of Qt 6.4 refuses components bound to the file that
// declares them (pragma ComponentBehavior: Bound). The item belongs to the host, as child item
// and as child object, so it goes with the host. Sizes follow the Loader's rules: a host with a
// width or height of its own gives it to the item; otherwise it takes the item's.
class ComponentHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY
                   sourceComponentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The item made, or null while inactive.
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_CLASSINFO("DefaultProperty", "sourceComponent")

public:
    explicit ComponentHost(QQuickItem* parent = nullptr);
    ~ComponentHost() override;

    QQmlComponent* sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent* component);
    bool active() const { return m_active; }
    void setActive(bool active);
    QQuickItem* item() const { return m_item; }

Q_SIGNALS:
    void sourceComponentChanged();
    void activeChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void sync();
    void make();
    void drop();
    void updateSizes();

    QPointer<QQmlComponent> m_component;
    bool m_active = true;
    QPointer<QQuickItem> m_item;
};

// Making and dropping the item of a component bound to the file that declares it, as the hosts
// above do.
namespace ComponentItems {

// Makes `component`'s item in the component's own context (or `host`'s), owned by `host` and
// shown in `parentItem`; `prepare` runs before the item's bindings and completion. Null, with the
// reason logged, when the component makes no item.
QQuickItem* make(QQmlComponent* component, QQuickItem* host, QQuickItem* parentItem,
                 const std::function<void(QQuickItem*)>& prepare = {});
// Takes the item off screen at once and deletes it later: what dropped it may be one of its own
// bindings.
void drop(QQuickItem* item);

// Has `slot` run whenever the item's size or implicit size changes.
template <typename Receiver>
void followSizes(QQuickItem* item, Receiver* receiver, void (Receiver::*slot)()) {
    for (auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged,
                        &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
        QObject::connect(item, signal, receiver, slot);
}

} // namespace ComponentItems
