#pragma once

#include <QFont>
#include <QList>
#include <functional>

// Making a font engine (a family at a size and weight) asks fontconfig to match the font against
// every font of the system: a fraction of a millisecond each, more on a desktop with many fonts,
// and the first frame of the window needs over a dozen. The main thread makes them while it
// waits for the window's files, so that laying out the window finds them ready. The engines are
// kept per thread, so only the main thread's warming counts.
namespace StartupFonts {

// The fonts of the window's first screen: its bars and buttons, and the habit cards drawn at
// `densityFraction` (0 dense to 1 roomy), as their texts and cells ask for them.
QList<QFont> ofFirstScreen(qreal densityFraction);

// Makes the engine of each font on the calling thread and shapes a line of Latin letters and
// digits with it, with Cyrillic ones too when `cyrillic` (an icon for the icon font), calling
// `between` after each.
void warm(const QList<QFont>& fonts, const std::function<void()>& between = {},
          bool cyrillic = false);

// How many font engines of a single face the calling thread has made and keeps.
int enginesMade();

} // namespace StartupFonts
