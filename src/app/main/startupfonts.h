#pragma once

#include <QFont>
#include <QList>
#include <QString>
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

// A text the first screen draws, in the font it is drawn in.
struct DrawnText {
    QFont font;
    QString text;
};

// What of the first screen's text is known before the window is built: the product description
// of an empty list (`description`), or else the names, motivating letters and dates of the first
// cards (`habitNames` and `habitLetters` of the habits from the top, as many as a screen holds),
// in the fonts of the cards drawn at `densityFraction`.
QList<DrawnText> textsOfFirstScreen(qreal densityFraction, const QString& description,
                                    const QStringList& habitNames, const QStringList& habitLetters);

// Makes the engine of each font on the calling thread and shapes a line of Latin letters and
// digits with it, with Cyrillic ones too when `cyrillic` (an icon for the icon font), calling
// `between` after each. Then draws every character of each of `drawn` at each quarter-pixel
// offset, as the window draws text, so that the first frame finds those glyphs rasterised.
void warm(const QList<QFont>& fonts, const std::function<void()>& between = {},
          bool cyrillic = false, const QList<DrawnText>& drawn = {});

// How many font engines of a single face the calling thread has made and keeps.
int enginesMade();

} // namespace StartupFonts
