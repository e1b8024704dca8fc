/*
 * Turns animation progress into eased values, highlight strength and gradient stop positions,
 * clamping progress so that results stay within 0 to 1.
 */
#include "animationmath.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>
#include <cmath>

namespace AnimationMath {

qreal intervalValue(qreal t, qreal begin, qreal end) {
    // An empty interval becomes a jump at begin, which also avoids dividing by zero.
    if (end <= begin)
        return t < begin ? 0.0 : 1.0;
    return std::clamp((t - begin) / (end - begin), 0.0, 1.0);
}

qreal easeIn(qreal t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

qreal hideShowValue(bool shownBefore, bool shownNow, qreal animation) {
    if (shownBefore == shownNow)
        return shownNow ? 1.0 : 0.0;
    return easeIn(shownNow ? animation : 1.0 - animation);
}

qreal highlightFraction(qreal t) {
    if (t <= 0.2)
        return std::clamp(t / 0.2, 0.0, 1.0);
    if (t <= 0.8)
        return 1.0;
    return std::clamp((1.0 - t) / 0.2, 0.0, 1.0);
}

QList<qreal> gradientStops(int n, qreal t) {
    if (n < 2)
        return QList<qreal>(std::max(n, 0), 0.0);
    const qreal b = std::clamp(t, 0.0, 1.0) * (n - 2);
    const qreal whole = std::floor(b);
    // q is the one inner stop now moving; those before it wait at 0, those after it have reached
    // 1. With n = 4 and t = 0.25, b is 0.5, q is 2 and d is 0.5, giving 0, 0, 0.5, 1.
    const int q = n - 2 - static_cast<int>(whole);
    const qreal d = b - whole;
    QList<qreal> stops(n);
    stops[0] = 0.0;
    stops[n - 1] = 1.0;
    for (int i = 1; i < n - 1; ++i)
        stops[i] = i < q ? 0.0 : (i == q ? d : 1.0);
    return stops;
}

int gradientLegMs(int n) {
    return std::max(n - 2, 0) * 1500;
}

} // namespace AnimationMath
