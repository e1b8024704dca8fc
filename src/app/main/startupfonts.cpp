#include "startupfonts.h"

#include "card/habitsizes.h"

#include <QFontMetricsF>
#include <QSet>
#include <QTextLayout>
#include <QtGui/private/qfont_p.h>
#include <algorithm>

namespace StartupFonts {

namespace {

const QString roboto = QStringLiteral("Roboto");
const QString icons = QStringLiteral("Material Icons");

// As a Text sets it: the family and a whole pixel size over the application's font.
QFont fontOf(const QString& family, qreal pixelSize, QFont::Weight weight = QFont::Normal) {
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setWeight(weight);
    return font;
}

} // namespace

QList<QFont> ofFirstScreen(qreal densityFraction) {
    const HabitSizes sizes = HabitSizes::lerp(densityFraction);
    QList<QFont> fonts = {
        // The controls' own text and the style's larger one, the title, the bottom bar's
        // labels, the description.
        fontOf(roboto, 14),
        fontOf(roboto, 16),
        fontOf(roboto, 20, QFont::Medium),
        fontOf(roboto, 13),
        fontOf(roboto, 20),
        // Icons of the title bar's buttons (in the buttons' medium weight), of the bottom bar
        // and of the new habit button.
        fontOf(icons, 24, QFont::Medium),
        fontOf(icons, 24),
        // The panel over the list that tells what is new: its title and its button with an
        // icon, the picture, and the text with its bold parts.
        fontOf(roboto, 16, QFont::Medium),
        fontOf(icons, 16, QFont::Medium),
        fontOf(icons, 48),
        fontOf(roboto, 17),
        fontOf(roboto, 17, QFont::Bold),
        // A card: the info lines with their bold figures and icons, the buttons' icons, and the
        // step cells' letters, dates and touch icon.
        fontOf(roboto, sizes.infoTextSize()),
        fontOf(roboto, sizes.infoTextSize(), QFont::Bold),
        fontOf(icons, sizes.infoTextSize()),
        fontOf(icons, sizes.iconSize()),
        fontOf(roboto, sizes.letterSize(), QFont::Bold),
        fontOf(roboto, sizes.dateTextSize()),
        fontOf(icons, sizes.touchIconSize()),
    };
    // The names, in the size their length picks.
    for (const qreal size : sizes.nameSizes())
        fonts.append(fontOf(roboto, size));
    return fonts;
}

void warm(const QList<QFont>& fonts, const std::function<void()>& between, bool cyrillic) {
    // Shaping a line with a face the first time plans its shaping (its substitution and
    // positioning tables) and measures its glyphs, which laying out the window would otherwise do.
    // Each script has a plan of its own.
    const QString letters = cyrillic ? QStringLiteral("Top Work 0123456789 %.,:() Шаг открыто")
                                     : QStringLiteral("Top Work 0123456789 %.,:()");
    const QString icon = QStringLiteral("add");
    for (const QFont& font : fonts) {
        QFontMetricsF(font).height();
        QTextLayout line(font.family() == icons ? icon : letters, font);
        line.beginLayout();
        line.createLine();
        line.endLayout();
        if (between)
            between();
    }
}

int enginesMade() {
    // The cache holds an engine under every key it was asked for; engines of several faces
    // (fallbacks, other scripts) hold single ones.
    QSet<const QFontEngine*> made;
    const QFontCache::EngineCache& engines = QFontCache::instance()->engineCache;
    for (auto it = engines.cbegin(); it != engines.cend(); ++it) {
        if (!it.key().multi)
            made.insert(it.value().data);
    }
    return int(made.size());
}

} // namespace StartupFonts
