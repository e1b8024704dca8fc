#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

class QWindow;

// The window's size and place between runs, kept in the configuration folder (never in the
// user's data store).
namespace WindowPlacement {

// Where a window saved at `saved` goes on screens with these available areas: the saved place
// when its title bar can still be grabbed on one of them, else the saved size (shrunk to fit)
// centred on the first screen. None when nothing usable was saved.
std::optional<QRect> placeOnScreens(const QRect& saved, const QList<QRect>& availableScreens);

// Applies the saved placement, if any, to a window that is not shown yet or just shown.
void restore(QWindow* window);
// Saves the window's placement; a maximised window keeps its last normal size.
void save(const QWindow* window);

} // namespace WindowPlacement
