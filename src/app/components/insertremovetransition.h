#pragma once

#include "animationparams.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

// Lets one child grow from zero height and fade in as `animation` runs from 0 to 1; the size and
// the opacity each follow their own part of the range (`params`). The child is declared inside
// and stands in a holder as wide as this item and as high as the child, placed by
// `verticalAlignment` while the height is cut and faded as a whole. Every card and every piece of
// one that comes and goes has one, so it is one item where it took an item with a holder and a
// binding for each of their sizes.
// Lays out a piece that grows in from no height and fades in: `holder`, in `host`, takes the
// host's width and `child`'s height (none when null), stands where `verticalAlignment` puts it
// while the host cuts the height to `size` of it, and fades to `opacity`; the host's implicit
// size is the child's implicit width and its share of the height, and it clips while cut. Shared
// by the transition and by RevealHost.
void layOutGrowing(QQuickItem* host, QQuickItem* holder, const QQuickItem* child, qreal size,
                   qreal opacity, int verticalAlignment);

class InsertRemoveTransition : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal animation READ animation WRITE setAnimation NOTIFY animationChanged)
    Q_PROPERTY(AnimationParams params READ params WRITE setParams NOTIFY paramsChanged)
    // Which part of the child stays in view while its height is cut: Qt.AlignTop, Qt.AlignVCenter
    // or Qt.AlignBottom.
    Q_PROPERTY(int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY
                   verticalAlignmentChanged)
    Q_PROPERTY(qreal sizeValue READ sizeValue NOTIFY valuesChanged)
    Q_PROPERTY(qreal opacityValue READ opacityValue NOTIFY valuesChanged)
    // The first item declared inside, or null.
    Q_PROPERTY(QQuickItem* child READ child NOTIFY childChanged)
    Q_PROPERTY(QQmlListProperty<QObject> content READ content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit InsertRemoveTransition(QQuickItem* parent = nullptr);
    ~InsertRemoveTransition() override;

    qreal animation() const { return m_animation; }
    void setAnimation(qreal animation);
    AnimationParams params() const { return m_params; }
    void setParams(const AnimationParams& params);
    int verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int alignment);
    qreal sizeValue() const { return m_params.size(m_animation); }
    qreal opacityValue() const { return m_params.opacity(m_animation); }
    QQuickItem* child() const { return m_child; }
    QQmlListProperty<QObject> content();

Q_SIGNALS:
    void animationChanged();
    void paramsChanged();
    void verticalAlignmentChanged();
    void valuesChanged();
    void childChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Holder;

    static void appendContent(QQmlListProperty<QObject>* list, QObject* object);
    static qsizetype contentCount(QQmlListProperty<QObject>* list);
    static QObject* contentAt(QQmlListProperty<QObject>* list, qsizetype index);
    static void clearContent(QQmlListProperty<QObject>* list);

    // The holder's first child item is the child; called as its children come and go.
    void findChild();
    void layOut();

    qreal m_animation = 1;
    AnimationParams m_params;
    int m_verticalAlignment = Qt::AlignVCenter;
    Holder* m_holder = nullptr;
    QPointer<QQuickItem> m_child;
    // What was declared inside, items and other objects, in order.
    QList<QPointer<QObject>> m_content;
};
