/*
 * Paints a cell's frame either straight onto a painter or as an image for QML. Both ways go
 * through paint, which takes quick rectangles and cached corner pictures where paintsBandByPieces
 * allows, and otherwise fills the band's path. source writes the look into an address, and
 * requestImage reads the same fields back in the same order, so the two must change together.
 */
#include "dayshape.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace DayShape {

namespace {
QPainterPath inner(const QRectF& cell, qreal width) {
    QPainterPath path;
    // Shrinking a rounded rectangle shrinks its corner radii as much.
    const qreal r = std::max<qreal>(radius - width, 0);
    // With the radius of 6, a width of 1 leaves inner corners of 5 and a width of 3 leaves 3.
    path.addRoundedRect(cell.adjusted(width, width, -width, -width), r, r);
    return path;
}

// The leading '#' is cut because it would begin a URL's fragment. Alpha is dropped too, so a
// translucent colour comes back opaque from the address.
QString hex(const QColor& color) {
    return color.name(QColor::HexRgb).mid(1);
}
} // namespace

QPainterPath band(const QRectF& cell, qreal width) {
    QPainterPath path;
    path.addRect(cell);
    path.addPath(inner(cell, width));
    // The inner shape lies within the outer one and is counted twice there, which the odd-even
    // rule leaves unfilled.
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

namespace {

bool whole(qreal value) {
    return value == std::floor(value);
}

// The band of a small square cell, whose four quarters are the corners of every cell with this
// band: where the cell stands on whole pixels, the corners the path would fill are these pixels.
const QImage& cornersOf(qreal width, const QColor& color) {
    // A returned reference points into this thread's cache, and the next call on the thread may
    // move or erase it, so it must be used before then.
    struct Entry {
        qreal width;
        QRgb color;
        QImage image;
    };
    // Painting may happen on a render thread as well as on the interface thread.
    thread_local std::vector<Entry> cache;
    for (const Entry& entry : cache) {
        if (entry.width == width && entry.color == color.rgba())
            return entry.image;
    }
    // The side is 12 for a radius of 6, giving quarters of 6 by 6. An inner corner starts `width`
    // in and curves over 6 - width, so it ends exactly at the quarter's edge.
    const int side = 2 * int(std::ceil(radius));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.fillPath(band(QRectF(0, 0, side, side), width), color);
    }
    // At most eight looks are kept; the one added first goes first.
    if (cache.size() >= 8)
        cache.erase(cache.begin());
    cache.push_back(Entry{width, color.rgba(), image});
    return cache.back().image;
}

} // namespace

// Scaling or rotation, fractions of a pixel, or a band wider than a corner piece would make the
// pieces differ from the path. A cell under 12 a side would make the corners overlap.
bool paintsBandByPieces(const QPainter& painter, const QRectF& cell, qreal width) {
    const QTransform& transform = painter.transform();
    const int corner = int(std::ceil(radius));
    return transform.type() <= QTransform::TxTranslate && whole(transform.dx()) &&
           whole(transform.dy()) && whole(cell.x()) && whole(cell.y()) && whole(cell.width()) &&
           whole(cell.height()) && whole(width) && width <= corner && cell.width() >= 2 * corner &&
           cell.height() >= 2 * corner;
}

void paint(QPainter& painter, const QRectF& cell, const QColor& borderColor, qreal width,
           const std::optional<QColor>& ringColor) {
    painter.setPen(Qt::NoPen);
    if (paintsBandByPieces(painter, cell, width)) {
        // The straight sides as rectangles and the rounded corners from a small picture, which a
        // path the size of the cell costs several times over, for every cell on every frame.
        const QImage& corners = cornersOf(width, borderColor);
        const int c = corners.width() / 2;
        const QRect r = cell.toRect();
        painter.drawImage(r.topLeft(), corners, QRect(0, 0, c, c));
        // QRect's right() is the last pixel inside, hence the + 1: a cell 40 wide at 0 has right()
        // 39, and its right corner starts at 34.
        painter.drawImage(QPoint(r.right() + 1 - c, r.top()), corners, QRect(c, 0, c, c));
        painter.drawImage(QPoint(r.left(), r.bottom() + 1 - c), corners, QRect(0, c, c, c));
        painter.drawImage(QPoint(r.right() + 1 - c, r.bottom() + 1 - c), corners,
                          QRect(c, c, c, c));
        const int w = int(width);
        // The sides run only between the corners, here from 6 to 34 in a cell 40 wide, so no pixel
        // is blended twice with a translucent colour.
        painter.fillRect(QRect(r.left() + c, r.top(), r.width() - 2 * c, w), borderColor);
        painter.fillRect(QRect(r.left() + c, r.bottom() + 1 - w, r.width() - 2 * c, w),
                         borderColor);
        painter.fillRect(QRect(r.left(), r.top() + c, w, r.height() - 2 * c), borderColor);
        painter.fillRect(QRect(r.right() + 1 - w, r.top() + c, w, r.height() - 2 * c), borderColor);
    } else {
        painter.fillPath(band(cell, width), borderColor);
    }
    // The ring covers the same strip as the band but stops at the rounded outer edge, so an opaque
    // ring leaves the border colour only outside the cell's round corners.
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
    // A requested size of zero or less becomes one pixel, as an image without pixels could not be
    // painted on.
    const QSize pixels(std::max(requestedSize.width(), 1), std::max(requestedSize.height(), 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size)
        *size = pixels;
    // The id comes without the provider's name, so a well-formed one has four parts; any other
    // count gives a transparent picture.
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
    // The cell is given in logical units: 80 pixels at a ratio of 2 make a cell of 40, whose band
    // of 3 covers 6 pixels.
    paint(painter, QRectF(0, 0, pixels.width() / scale, pixels.height() / scale), border, width,
          ringColor);
    return image;
}

} // namespace DayShape
