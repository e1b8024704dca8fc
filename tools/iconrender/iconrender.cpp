// Renders the application icon as PNG files of the given sizes, drawn with the same shapes as
// assets/linux/app.topwork.TopWork.svg (a 256-unit square): an orange rounded square and a white
// check mark.
//   topwork_iconrender <output folder> <size>...
// writes <output folder>/<size>x<size>/app.topwork.TopWork.png for each size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <cstdio>

namespace {

QImage render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0x57, 0x22));
    painter.drawRoundedRect(QRectF(16, 16, 224, 224), 52, 52);
    QPainterPath check;
    check.moveTo(70, 134);
    check.lineTo(110, 174);
    check.lineTo(188, 90);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: topwork_iconrender <output folder> <size>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString sizeFolder = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        if (!QDir().mkpath(sizeFolder) ||
            !render(size).save(sizeFolder + QStringLiteral("/app.topwork.TopWork.png"), "PNG")) {
            std::fprintf(stderr, "could not write the %d px icon into %s\n", size,
                         qPrintable(sizeFolder));
            return 1;
        }
    }
    return 0;
}
