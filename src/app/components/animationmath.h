#pragma once

#include <QList>
#include <QtGlobal>

// Pure arithmetic behind the list transitions and the animated gradient, kept out of QML so it
// can be tested without a window.
namespace AnimationMath {

// Maps t of an animation's 0..1 range onto the sub-interval [begin, end]: 0 before it, 1 after it,
// linear inside.
qreal intervalValue(qreal t, qreal begin, qreal end);

// The value a hide/show transition runs on, already eased in: 0 while hidden in both states,
// 1 while shown in both, the driving value while appearing and its reverse while disappearing.
qreal hideShowValue(bool shownBefore, bool shownNow, qreal animation);

// The standard ease-in curve, cubic (0.42, 0) (1, 1).
qreal easeIn(qreal t);

// Share of the highlight colour: in over the first fifth, held for three fifths, out over the
// last fifth.
qreal highlightFraction(qreal t);

// Positions of the n colour stops of the animated gradient at t; the two end stops stay at 0 and 1
// while the inner ones sweep across one after another.
QList<qreal> gradientStops(int n, qreal t);

// One leg (0 to 1, or back) of the animated gradient with n colours lasts this long.
int gradientLegMs(int n);

} // namespace AnimationMath
