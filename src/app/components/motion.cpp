/*
 * Passes the curve and interval functions straight to `AnimationMath` and picks the turn wait by
 * the test flag.
 */
#include "motion.h"

#include "animationmath.h"
#include "startup/testhooks.h"

qreal Motion::interval(qreal t, qreal begin, qreal end) const {
    return AnimationMath::intervalValue(t, begin, end);
}

qreal Motion::easeIn(qreal t) const {
    return AnimationMath::easeIn(t);
}

qreal Motion::hideShow(bool shownBefore, bool shownNow, qreal animation) const {
    return AnimationMath::hideShowValue(shownBefore, shownNow, animation);
}

qreal Motion::highlight(qreal t) const {
    return AnimationMath::highlightFraction(t);
}

// In milliseconds: 500 when `TestHooks::isUiTest` is set, otherwise 0.
int Motion::turnWaitMs() {
    return TestHooks::isUiTest ? 500 : 0;
}
