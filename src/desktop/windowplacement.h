#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QVariantMap>
#include <optional>

class QWindow;

// The window's size and place between runs, kept in the configuration folder (never in the
// user's data store).
namespace WindowPlacement {

// Where a window saved at `saved` goes on screens with these available areas: the saved place
// when its title bar can still be grabbed on one of them, else the saved size (shrunk to fit)
// centred on the first screen. None when nothing usable was saved.
std::optional<QRect> placeOnScreens(const QRect& saved, const QList<QRect>& availableScreens);

// A window's place, as saved: its normal geometry, if any, and whether it was maximised.
struct Placement {
    std::optional<QRect> geometry;
    bool maximized = false;
};

// The saved placement fitted to the screens there are now, for a window that can be no smaller
// than `minimum`; none when nothing usable was saved. Asked before the window is made: a window
// placed once it is shown appears at its first size and then jumps to its place.
std::optional<Placement> saved(QSize minimum);
// The same as initial properties of a QML Window: "x", "y", "width" and "height", and a
// maximised window's "visibility". Empty for none.
QVariantMap asWindowProperties(const std::optional<Placement>& placement);
// Saves the window's placement; a maximised window keeps its last normal size.
void save(const QWindow* window);

} // namespace WindowPlacement
