#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// Two sub-intervals of a transition's 0..1 range: one drives the element's size, the other its
// opacity. The default lets an element grow before it fades in (and fade before it shrinks).
class AnimationParams {
    Q_GADGET
    QML_VALUE_TYPE(animationParams)
    Q_PROPERTY(qreal sizeBegin MEMBER m_sizeBegin)
    Q_PROPERTY(qreal sizeEnd MEMBER m_sizeEnd)
    Q_PROPERTY(qreal opacityBegin MEMBER m_opacityBegin)
    Q_PROPERTY(qreal opacityEnd MEMBER m_opacityEnd)
public:
    AnimationParams() = default;
    AnimationParams(qreal sizeBegin, qreal sizeEnd, qreal opacityBegin, qreal opacityEnd)
        : m_sizeBegin(sizeBegin)
        , m_sizeEnd(sizeEnd)
        , m_opacityBegin(opacityBegin)
        , m_opacityEnd(opacityEnd) {}

    // Size over [0, 2/3], opacity over [1/3, 1]: lists, panels and expanded parts.
    static AnimationParams defaults() { return {}; }
    // Size and opacity both over the whole range.
    static AnimationParams full() { return {0.0, 1.0, 0.0, 1.0}; }

    Q_INVOKABLE qreal size(qreal t) const;
    Q_INVOKABLE qreal opacity(qreal t) const;

    friend bool operator==(const AnimationParams&, const AnimationParams&) = default;

private:
    qreal m_sizeBegin = 0.0;
    qreal m_sizeEnd = 2.0 / 3.0;
    qreal m_opacityBegin = 1.0 / 3.0;
    qreal m_opacityEnd = 1.0;
};
