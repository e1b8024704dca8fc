#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <QString>

// The cover of a step cell with a circular hole in its middle: what is left of the cell rectangle
// outside a centred circle whose diameter is `fraction` of the cell's diagonal.
namespace CircularRevealClipper {
QPainterPath path(const QSizeF& cell, qreal fraction);
}

class QPainter;

// What the cover of an opening or closing step shows.
struct RevealCoverLook {
    QColor color;
    qreal fraction = 0;
    QString icon;
    qreal iconSize = 28;
    QString iconFontFamily;
    QString dateText;
    qreal dateSize = 10;
    QString fontFamily;
    qreal gap = 4;
    QColor textColor = Qt::white;
};

// Paints that cover over a cell of `cell` size: the cell less its hole, with the closed look's
// column (icon, gap, date) centred on it and cut by the same hole.
void paintRevealCover(QPainter* painter, const QSizeF& cell, const RevealCoverLook& look);
