#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <memory>

namespace {

// Enough of the title bar to grab it with the mouse.
constexpr int grabWidth = 100;
constexpr int grabHeight = 32;
// A saved place beyond this is damage, not a window.
constexpr qint64 maxExtent = 100000;
// Nor is a window larger than this (window systems take no larger one: X11 counts in 16 bits).
constexpr qint64 maxSide = 32767;

// The INI format gives a file on every platform, where the native format would use the registry on
// Windows. Changes are written out at the latest when the object is destroyed.
std::unique_ptr<QSettings> placementSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("TopWork"), QStringLiteral("window"));
}

const QString geometryKey = QStringLiteral("window/geometry");
const QString maximizedKey = QStringLiteral("window/maximized");

} // namespace

std::optional<QRect> WindowPlacement::placeOnScreens(const QRect& saved,
                                                     const QList<QRect>& availableScreens) {
    // In 64 bits: a damaged file may give any int, and qAbs(INT_MIN) or the far corner of a
    // rect near the ends of int overflow.
    const qint64 width = qint64(saved.right()) - saved.left() + 1;
    const qint64 height = qint64(saved.bottom()) - saved.top() + 1;
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide ||
        qAbs(qint64(saved.x())) > maxExtent || qAbs(qint64(saved.y())) > maxExtent ||
        availableScreens.isEmpty())
        return std::nullopt;
    // A window saved on a larger screen than any there is now (a monitor unplugged, a lower
    // resolution) keeps its place but no more than the screens' size: larger, its far edges
    // (the title bar's buttons, the bottom bar) would lie beyond every screen.
    QRect allScreens;
    for (const QRect& screen : availableScreens)
        allScreens |= screen;
    const QRect titleBar(saved.x(), saved.y(), saved.width(), qMin(grabHeight, saved.height()));
    for (const QRect& screen : availableScreens) {
        const QRect grab = titleBar.intersected(screen);
        if (grab.width() >= qMin(grabWidth, saved.width()) && grab.height() >= titleBar.height())
            return QRect(saved.topLeft(), saved.size().boundedTo(allScreens.size()));
    }
    const QRect first = availableScreens.constFirst();
    QRect placed(QPoint(), saved.size().boundedTo(first.size()));
    placed.moveCenter(first.center());
    return placed;
}

std::optional<WindowPlacement::Placement> WindowPlacement::saved(QSize minimum) {
    const std::unique_ptr<QSettings> settings = placementSettings();
    Placement placement;
    // Only what save() writes counts: any other word is damage, not a wish to be maximised.
    const QVariant maximized = settings->value(maximizedKey);
    placement.maximized = maximized.typeId() == QMetaType::Bool
                              ? maximized.toBool()
                              : maximized.toString() == QLatin1String("true");
    const QRect saved = settings->value(geometryKey).toRect();
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    if (const std::optional<QRect> placed = placeOnScreens(saved, screens))
        placement.geometry = QRect(placed->topLeft(), placed->size().expandedTo(minimum));
    if (!placement.geometry && !placement.maximized)
        return std::nullopt;
    return placement;
}

QVariantMap WindowPlacement::asWindowProperties(const std::optional<Placement>& placement) {
    QVariantMap properties;
    if (!placement)
        return properties;
    if (const std::optional<QRect>& geometry = placement->geometry) {
        properties.insert(QStringLiteral("x"), geometry->x());
        properties.insert(QStringLiteral("y"), geometry->y());
        properties.insert(QStringLiteral("width"), geometry->width());
        properties.insert(QStringLiteral("height"), geometry->height());
    }
    if (placement->maximized)
        properties.insert(QStringLiteral("visibility"), int(QWindow::Maximized));
    return properties;
}

void WindowPlacement::save(const QWindow* window) {
    if (!window)
        return;
    const std::unique_ptr<QSettings> settings = placementSettings();
    // Full screen is stored as maximized, so the window comes back maximized rather than full
    // screen.
    const bool maximized = window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    settings->setValue(maximizedKey, maximized);
    // A minimized window also leaves the stored rectangle as it was.
    if (!maximized && !(window->windowStates() & Qt::WindowMinimized))
        settings->setValue(geometryKey, window->geometry());
}
