#pragma once

#include "animationparams.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

class ShownTransition;

// A piece of a card that shows only at times (the parts of an expanded card): the item its
// component makes grows in and fades in when `shown` becomes true, and fades and shrinks away when
// it becomes false, with an animation of its own over `duration` from wherever the last one stood.
// The item exists only while shown or on its way: a collapsed card makes none of its expanded
// parts. Vertical, the height follows the item's and the item takes the host's width; horizontal,
// the width follows the item's and the item keeps its own size. One item for what took a QML
// reveal, its transition's holder, a behaviour, an animation and a host.
class RevealHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(AnimationParams params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(
        Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY
                   sourceComponentChanged)
    // The own animation's value, 0 hidden to 1 shown, and the share of its size the piece takes.
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
    Q_PROPERTY(qreal sizeValue READ sizeValue NOTIFY valueChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_CLASSINFO("DefaultProperty", "sourceComponent")

public:
    explicit RevealHost(QQuickItem* parent = nullptr);
    ~RevealHost() override;

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    int duration() const { return m_duration; }
    void setDuration(int duration);
    AnimationParams params() const { return m_params; }
    void setParams(const AnimationParams& params);
    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    QQmlComponent* sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent* component);
    qreal value() const { return m_value; }
    qreal sizeValue() const { return m_params.size(m_value); }
    QQuickItem* item() const { return m_item; }

Q_SIGNALS:
    void shownChanged();
    void durationChanged();
    void paramsChanged();
    void orientationChanged();
    void sourceComponentChanged();
    void valueChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setValue(qreal value);
    void sync();
    void make();
    void drop();
    void layOut();

    bool m_shown = true;
    int m_duration = 500;
    AnimationParams m_params;
    Qt::Orientation m_orientation = Qt::Vertical;
    QPointer<QQmlComponent> m_component;
    qreal m_value = 1;
    QQuickItem* m_holder = nullptr;
    QPointer<QQuickItem> m_item;
    ShownTransition* m_transition = nullptr;
};
