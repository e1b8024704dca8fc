/*
 * Draws the frame of a step cell from paths with a hole in them and serves it to QML as an image.
 * source() packs a look into an image address, and requestImage() takes the part after the
 * provider id apart again and draws it with paint(). The two must agree on the order and number of
 * the fields.
 */
#include "dayshape.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace DayShape {

namespace {
// The hole shared by band() and ring(). With a radius of 6, a width of 1 leaves corners of 5 and a
// width of 3 corners of 3; from 6 on the corners are square.
QPainterPath inner(const QRectF& cell, qreal width) {
    QPainterPath path;
    // Shrinking a rounded rectangle shrinks its corner radii as much.
    const qreal r = std::max<qreal>(radius - width, 0);
    path.addRoundedRect(cell.adjusted(width, width, -width, -width), r, r);
    return path;
}

QString hex(const QColor& color) {
    // The leading '#' is cut off because it would start the fragment part of an address. Alpha is
    // dropped too.
    return color.name(QColor::HexRgb).mid(1);
}
} // namespace

QPainterPath band(const QRectF& cell, qreal width) {
    QPainterPath path;
    path.addRect(cell);
    path.addPath(inner(cell, width));
    // Under the even-odd rule the area inside both outlines counts as outside, which makes the
    // inner shape a hole. What remains includes the four corners between the square and the
    // rounded edge.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath ring(const QRectF& cell, qreal width) {
    QPainterPath path;
    path.addRoundedRect(cell, radius, radius);
    path.addPath(inner(cell, width));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void paint(QPainter& painter, const QRectF& cell, const QColor& borderColor, qreal width,
           const std::optional<QColor>& ringColor) {
    painter.setPen(Qt::NoPen);
    // The band goes first. The ring has the same hole but rounded outer corners, so it covers the
    // band everywhere except in the corners, which keep the border colour.
    painter.fillPath(band(cell, width), borderColor);
    if (ringColor)
        painter.fillPath(ring(cell, width), *ringColor);
}

QString source(qreal width, const QColor& borderColor, const std::optional<QColor>& ringColor,
               qreal devicePixelRatio) {
    return QStringLiteral("image://%1/%2/%3/%4/%5")
        .arg(providerId)
        .arg(width)
        .arg(hex(borderColor), ringColor ? hex(*ringColor) : QStringLiteral("none"))
        .arg(devicePixelRatio);
}

ImageProvider::ImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QStringList parts = id.split(QLatin1Char('/'));
    // A request without a source size arrives with sizes below 1; one pixel is the least that
    // still gives a valid image to paint on.
    const QSize pixels(std::max(requestedSize.width(), 1), std::max(requestedSize.height(), 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size)
        *size = pixels;
    // An id of another form yields a transparent picture of the requested size, not a failed load.
    if (parts.size() != 4)
        return image;
    const qreal width = parts[0].toDouble();
    const QColor border(QLatin1Char('#') + parts[1]);
    std::optional<QColor> ringColor;
    if (parts[2] != QLatin1String("none"))
        ringColor = QColor(QLatin1Char('#') + parts[2]);
    // Unreadable text converts to 0, and the lower bound keeps the divisions below from dividing
    // by it.
    const qreal scale = std::max(parts[3].toDouble(), 0.1);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // The cell is given in logical units: 80 pixels at a ratio of 2 make a cell of 40, in which a
    // border of 3 covers 6 pixels.
    paint(painter, QRectF(0, 0, pixels.width() / scale, pixels.height() / scale), border, width,
          ringColor);
    return image;
}

} // namespace DayShape
