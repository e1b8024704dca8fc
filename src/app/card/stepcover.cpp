#include "stepcover.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace CircularRevealClipper {
QPainterPath path(const QSizeF& cell, qreal fraction) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), cell));
    const qreal diameter = fraction * std::hypot(cell.width(), cell.height());
    if (diameter > 0)
        path.addEllipse(QPointF(cell.width() / 2, cell.height() / 2), diameter / 2, diameter / 2);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}
} // namespace CircularRevealClipper

StepCover::StepCover(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void StepCover::paint(QPainter* painter) {
    const QSizeF cell = size();
    const QPainterPath clip = CircularRevealClipper::path(cell, m_fraction);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setClipPath(clip);
    painter->fillRect(QRectF(QPointF(0, 0), cell), m_color);

    // The same column as the closed look of the cell: the icon's box, the gap, the date.
    QFont dateFont(m_fontFamily);
    dateFont.setPixelSize(std::max(1, qRound(m_dateSize)));
    const QFontMetricsF dateMetrics(dateFont);
    const qreal dateHeight = m_dateText.isEmpty() ? 0 : dateMetrics.height();
    const qreal columnHeight = m_iconSize + m_gap + dateHeight;
    const qreal top = (cell.height() - columnHeight) / 2;
    painter->setPen(m_textColor);
    if (!m_icon.isEmpty()) {
        QFont iconFont(m_iconFontFamily);
        iconFont.setPixelSize(std::max(1, qRound(m_iconSize)));
        painter->setFont(iconFont);
        painter->drawText(QRectF((cell.width() - m_iconSize) / 2, top, m_iconSize, m_iconSize),
                          Qt::AlignCenter, m_icon);
    }
    if (!m_dateText.isEmpty()) {
        painter->setFont(dateFont);
        painter->drawText(QRectF(0, top + m_iconSize + m_gap, cell.width(), dateHeight),
                          Qt::AlignHCenter | Qt::AlignTop, m_dateText);
    }
}
