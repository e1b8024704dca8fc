#include "celltext.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>

namespace CellText {

void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text) {
    if (text.isEmpty())
        return;
    // Painting may happen on a render thread as well as on the interface thread. A list's cells
    // use some dozens of texts; the copies go all at once past a bound that they never reach.
    thread_local QHash<QString, QStaticText> laidOut;
    const QFont& font = painter.font();
    const QString key = font.key() + QChar(0x1f) + text;
    auto found = laidOut.find(key);
    if (found == laidOut.end()) {
        if (laidOut.size() >= 1024)
            laidOut.clear();
        QStaticText copy(text);
        copy.setTextFormat(Qt::PlainText);
        copy.prepare(QTransform(), font);
        found = laidOut.insert(key, copy);
    }
    const QSizeF size = found->size();
    const qreal x = rect.left() + (rect.width() - size.width()) / 2;
    const qreal y = alignment.testFlag(Qt::AlignVCenter)
                        ? rect.top() + (rect.height() - size.height()) / 2
                        : rect.top();
    painter.drawStaticText(QPointF(x, y), *found);
}

} // namespace CellText
