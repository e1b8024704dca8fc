/*
 * Drives a number through the `m_apply` callback, either in one jump or by a single animation
 * reused for each run.
 */
#include "showntransition.h"

#include <QVariantAnimation>
#include <utility>

ShownTransition::ShownTransition(QObject* owner, std::function<void(qreal)> apply)
    : QObject(owner)
    , m_apply(std::move(apply)) {}

void ShownTransition::moveTo(qreal from, qreal to, int durationMs, bool animate) {
    if (!animate || durationMs <= 0) {
        // Otherwise a running animation would overwrite the value jumped to.
        if (m_animation)
            m_animation->stop();
        m_apply(to);
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { m_apply(value.toReal()); });
    }
    // `start` does nothing on a running animation, so it must be stopped to begin anew.
    m_animation->stop();
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    m_animation->setDuration(durationMs);
    m_animation->start();
}
