/*
 * Runs the opening and closing of a row on a single number, m_progress. setShown hands the target
 * to the transition, which reports back through setProgress, and each new value leads to layOut.
 * That method alone turns the eased value into the holder's place, stretch and visibility and the
 * row's implicit size and clipping. Size changes of the row or of its first content item end there
 * too, so they may arrive in any order.
 */
#include "animatedstepsrow.h"

#include "animationmath.h"
#include "showntransition.h"

#include <QMatrix4x4>

// Stretches its item vertically about the item's centre.
class RowStretch : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void set(qreal scale, qreal originY) {
        if (scale == m_scale && originY == m_originY)
            return;
        m_scale = scale;
        m_originY = originY;
        update();
    }

    // The centre is moved to the origin, scaled about and moved back: with origin 20 and scale
    // 0.5, y = 0 lands on 10, 20 stays and 40 lands on 30.
    void applyTo(QMatrix4x4* matrix) const override {
        if (m_scale == 1)
            return;
        matrix->translate(0, m_originY);
        matrix->scale(1, m_scale);
        matrix->translate(0, -m_originY);
    }

private:
    qreal m_scale = 1;
    qreal m_originY = 0;
};

AnimatedStepsRow::AnimatedStepsRow(QQuickItem* parent)
    : QQuickItem(parent)
    , m_holder(new QQuickItem(this))
    , m_stretch(new RowStretch(this))
    , m_transition(new ShownTransition(this, [this](qreal progress) { setProgress(progress); })) {
    m_stretch->appendToItem(m_holder);
}

// Cut while the members still exist, so that a late size change of the content cannot run layOut
// on a half-destroyed row.
AnimatedStepsRow::~AnimatedStepsRow() {
    if (m_child)
        disconnect(m_child, nullptr, this, nullptr);
}

void AnimatedStepsRow::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
    // Made settled: only a change after that is animated.
    m_transition->moveTo(m_progress, shown ? 1 : 0, m_duration, isComponentComplete());
}

void AnimatedStepsRow::setDuration(int duration) {
    if (duration == m_duration)
        return;
    // Only stored: the next setShown passes it on, and a move already under way is not told.
    m_duration = duration;
    Q_EMIT durationChanged();
}

qreal AnimatedStepsRow::value() const {
    return AnimationMath::easeIn(m_progress);
}

void AnimatedStepsRow::setProgress(qreal progress) {
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    layOut();
}

QQmlListProperty<QQuickItem> AnimatedStepsRow::content() {
    return QQmlListProperty<QQuickItem>(this, nullptr, &AnimatedStepsRow::appendContent,
                                        &AnimatedStepsRow::contentCount,
                                        &AnimatedStepsRow::contentAt, nullptr);
}

void AnimatedStepsRow::appendContent(QQmlListProperty<QQuickItem>* list, QQuickItem* item) {
    auto* row = static_cast<AnimatedStepsRow*>(list->object);
    if (!item)
        return;
    // Later items join the holder and are stretched with it, but only the first is measured and
    // followed.
    item->setParentItem(row->m_holder);
    if (row->m_child)
        return;
    row->m_child = item;
    connect(item, &QQuickItem::heightChanged, row, &AnimatedStepsRow::layOut);
    connect(item, &QQuickItem::implicitWidthChanged, row, &AnimatedStepsRow::layOut);
    Q_EMIT row->childChanged();
    row->layOut();
}

qsizetype AnimatedStepsRow::contentCount(QQmlListProperty<QQuickItem>* list) {
    return static_cast<AnimatedStepsRow*>(list->object)->m_holder->childItems().size();
}

QQuickItem* AnimatedStepsRow::contentAt(QQmlListProperty<QQuickItem>* list, qsizetype index) {
    const QList<QQuickItem*> items =
        static_cast<AnimatedStepsRow*>(list->object)->m_holder->childItems();
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

void AnimatedStepsRow::componentComplete() {
    QQuickItem::componentComplete();
    layOut();
}

void AnimatedStepsRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

void AnimatedStepsRow::layOut() {
    const qreal v = value();
    const qreal contentHeight = m_child ? m_child->height() : 0;
    m_holder->setSize(QSizeF(width(), contentHeight));
    // With content 40 high, v = 0.25 and a row 10 high, y is -15; the stretch about 20 then draws
    // the content from 0 to 10, filling the row exactly.
    m_holder->setY((height() - contentHeight) / 2);
    m_holder->setVisible(v > 0);
    m_stretch->set(v, contentHeight / 2);
    // If the row's height follows its implicit height, this re-enters layOut through
    // geometryChange, which centres the holder again for the new height.
    setImplicitSize(m_child ? m_child->implicitWidth() : 0, contentHeight * v);
    setClip(v < 1);
}
