#pragma once

#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

// Text of a step cell, drawn from a laid-out copy kept for the next paint. The cells of a list
// draw the same letters, hands and dates over and over, and laying each one out again was most of
// what painting a cell cost.
namespace CellText {

// Draws `text` in the painter's font and pen, centred across `rect` and at its top, or centred
// both ways when `alignment` asks for Qt::AlignVCenter: where drawText would put it.
void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text);

} // namespace CellText
