/*
 * Derives column count, card width and left offset from the width alone; columns checks its first
 * guess with columnWidth, so both must count gaps alike.
 */
#include "widelayout.h"

#include <QtGlobal>
#include <cmath>

int WideLayout::columns(qreal width) {
    if (!(width > 0) || !std::isfinite(width))
        return 1;
    int n = int(std::ceil((width - kGap) / (kMaxColumnWidth + kGap)));
    n = qBound(1, n, 64);
    // Width 700 first gives 2 columns of 326, below 360, so 1 remains; width 800 keeps 2 of 376.
    while (n > 1 && columnWidth(width, n) < kMinColumnWidth)
        --n;
    return n;
}

qreal WideLayout::columnWidth(qreal width, int columns) {
    if (!(width > 0) || !std::isfinite(width))
        return 0;
    if (columns <= 1)
        return qMin(width, kMaxColumnWidth);
    return qMax<qreal>(0, (width - (columns + 1) * kGap) / columns);
}

qreal WideLayout::firstColumnX(qreal width, int columns) {
    if (columns <= 1)
        return qMax<qreal>(0, (width - columnWidth(width, 1)) / 2);
    return kGap;
}

bool WideLayout::rail(qreal windowWidth) {
    return windowWidth >= kRailFromWidth;
}
