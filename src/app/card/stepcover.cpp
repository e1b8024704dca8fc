/*
 * Paints the cover of an opening or closing step with a round hole in it. The cell's rectangle
 * less a centred circle becomes the painter's clip, so the colour, icon and date drawn afterwards
 * are all cut alike.
 */
#include "stepcover.h"

#include "celltext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace CircularRevealClipper {
QPainterPath path(const QSizeF& cell, qreal fraction) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), cell));
    const qreal diameter = fraction * std::hypot(cell.width(), cell.height());
    // In a 30 by 40 cell the diagonal is 50, so a fraction of 0.5 gives a radius of 12.5, and 1
    // gives 25, which reaches the corners and leaves no cover.
    if (diameter > 0)
        path.addEllipse(QPointF(cell.width() / 2, cell.height() / 2), diameter / 2, diameter / 2);
    // With odd-even filling the area inside both shapes counts as outside, which makes the hole.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}
} // namespace CircularRevealClipper

void paintRevealCover(QPainter* painter, const QSizeF& cell, const RevealCoverLook& look) {
    painter->save();
    const QPainterPath clip = CircularRevealClipper::path(cell, look.fraction);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setClipPath(clip, Qt::IntersectClip);
    painter->fillRect(QRectF(QPointF(0, 0), cell), look.color);

    // The same column as the closed look of the cell: the icon's box, the gap, the date.
    QFont dateFont(look.fontFamily);
    dateFont.setPixelSize(std::max(1, qRound(look.dateSize)));
    const QFontMetricsF dateMetrics(dateFont);
    const qreal dateHeight = look.dateText.isEmpty() ? 0 : dateMetrics.height();
    const qreal columnHeight = look.iconSize + look.gap + dateHeight;
    // A missing icon still takes up its box, so the date stays in place.
    const qreal top = (cell.height() - columnHeight) / 2;
    painter->setPen(look.textColor);
    if (!look.icon.isEmpty()) {
        QFont iconFont(look.iconFontFamily);
        iconFont.setPixelSize(std::max(1, qRound(look.iconSize)));
        painter->setFont(iconFont);
        CellText::draw(
            *painter, QRectF((cell.width() - look.iconSize) / 2, top, look.iconSize, look.iconSize),
            Qt::AlignCenter, look.icon);
    }
    if (!look.dateText.isEmpty()) {
        painter->setFont(dateFont);
        CellText::draw(*painter,
                       QRectF(0, top + look.iconSize + look.gap, cell.width(), dateHeight),
                       Qt::AlignHCenter | Qt::AlignTop, look.dateText);
    }
    // Lifts the clip, which would otherwise cut what the caller paints next.
    painter->restore();
}
