#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickImageProvider>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

// The frame in front of a step cell: a background-coloured band whose inner corners are rounded,
// and for a marked cell a grey ring inside it.
namespace DayShape {

inline constexpr qreal radius = 6;
inline constexpr qreal borderWidth = 1;
inline constexpr qreal markedBorderWidth = 3;

// The square cell minus the cell's rounded rectangle shrunk by `width`.
QPainterPath band(const QRectF& cell, qreal width);
// The cell's rounded rectangle minus the same shrunk one.
QPainterPath ring(const QRectF& cell, qreal width);
void paint(QPainter& painter, const QRectF& cell, const QColor& borderColor, qreal width,
           const std::optional<QColor>& ringColor);
// Whether `paint` draws the band as rectangles and corner pieces, which it does where the cell
// stands on whole device pixels; elsewhere (a cell being stretched, a scaled painter) it fills
// the band's path.
bool paintsBandByPieces(const QPainter& painter, const QRectF& cell, qreal width);

// Every frame of one look is the same picture, so cells share it as an image:
// "image://<providerId>/<width>/<border rrggbb>/<ring rrggbb or none>/<device pixel ratio>",
// drawn at the requested source size in device pixels.
inline const QString providerId = QStringLiteral("topwork.dayshape");
QString source(qreal width, const QColor& borderColor, const std::optional<QColor>& ringColor,
               qreal devicePixelRatio);

class ImageProvider : public QQuickImageProvider {
public:
    ImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace DayShape
