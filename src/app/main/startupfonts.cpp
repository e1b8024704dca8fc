#include "startupfonts.h"

#include "card/habitsizes.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextLayout>
#include <QtGui/private/qfont_p.h>
#include <algorithm>
#include <cmath>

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

// Each distinct character of `text` once (white space has no glyph to draw).
QString distinctCharacters(const QString& text) {
    QString distinct;
    for (const QChar c : text) {
        if (!c.isSpace() && !distinct.contains(c))
            distinct.append(c);
    }
    return distinct;
}

// Draws the characters of `drawn` at each quarter-pixel offset into an image of their size. The
// window's renderer draws into an image too, through the same font engine, which keeps every
// glyph it rasterised per offset; glyphs stand at a quarter pixel where the engine positions
// them by fractions, else the four draws find the same glyph.
void rasterize(const DrawnText& drawn) {
    const QString characters = distinctCharacters(drawn.text);
    if (characters.isEmpty())
        return;
    QTextLayout layout(characters, drawn.font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QImage target(int(std::ceil(line.naturalTextWidth())) + 2, int(std::ceil(line.height())) + 2,
                  QImage::Format_ARGB32_Premultiplied);
    if (target.isNull())
        return;
    QPainter painter(&target);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (int quarter = 0; quarter < 4; ++quarter)
            painter.drawGlyphRun(QPointF(quarter * 0.25, 0), run);
    }
}

} // namespace

QList<DrawnText> textsOfFirstScreen(qreal densityFraction, const QString& description,
                                    const QStringList& habitNames,
                                    const QStringList& habitLetters) {
    if (habitNames.isEmpty())
        return {{fontOf(roboto, 20), description}};
    const HabitSizes sizes = HabitSizes::lerp(densityFraction);
    // The names, each in the size its length picks, gathered per size.
    QList<DrawnText> texts;
    for (const QString& name : habitNames) {
        const QFont font = fontOf(roboto, sizes.nameSize(name));
        const auto same = std::find_if(texts.begin(), texts.end(),
                                       [&](const DrawnText& text) { return text.font == font; });
        if (same != texts.end())
            same->text += name;
        else
            texts.append({font, name});
    }
    texts.append({fontOf(roboto, sizes.letterSize(), QFont::Bold), habitLetters.join(QString())});
    // The cells' dates ("31.12") and the figures of the progress line.
    texts.append({fontOf(roboto, sizes.dateTextSize()), QStringLiteral("0123456789.")});
    texts.append(
        {fontOf(roboto, sizes.infoTextSize(), QFont::Bold), QStringLiteral("0123456789.,%")});
    return texts;
}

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

void warm(const QList<QFont>& fonts, const std::function<void()>& between, bool cyrillic,
          const QList<DrawnText>& drawn) {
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
    for (const DrawnText& text : drawn) {
        rasterize(text);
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
