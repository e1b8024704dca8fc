/*
 * Maps transition progress to size and opacity, each through its own sub-interval.
 */
#include "animationparams.h"

#include "animationmath.h"

qreal AnimationParams::size(qreal t) const {
    return AnimationMath::intervalValue(t, m_sizeBegin, m_sizeEnd);
}

qreal AnimationParams::opacity(qreal t) const {
    return AnimationMath::intervalValue(t, m_opacityBegin, m_opacityEnd);
}
