/*
 * Picks the window's opening size: each side is the usual length, cut to the free area less the
 * frame, but never below the minimum.
 */
#include "windowfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

QSize WindowFit::fit(QSize available) {
    if (available.width() <= 0 || available.height() <= 0)
        return usual;
    // A free area of 1366x720 gives 480x672: the height is 720 - 48.
    return QSize(
        std::max(minimum.width(), std::min(usual.width(), available.width() - frame.width())),
        std::max(minimum.height(), std::min(usual.height(), available.height() - frame.height())));
}

QSizeF WindowFit::firstSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return fit(screen ? screen->availableGeometry().size() : QSize());
}
