#include "celltext.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QStaticText>

namespace CellText {

namespace {

// A laid-out text is kept per font and text. Compared and hashed as a font, which is far cheaper
// than spelling the font out as a string on every paint of every cell.
struct Key {
    QFont font;
    QString text;

    bool operator==(const Key& other) const { return text == other.text && font == other.font; }
};

size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.text);
}

} // namespace

void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text) {
    if (text.isEmpty())
        return;
    // Painting may happen on a render thread as well as on the interface thread. A list's cells
    // use some dozens of texts; the copies go all at once past a bound that they never reach.
    thread_local QHash<Key, QStaticText> laidOut;
    const QFont& font = painter.font();
    const Key key{font, text};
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
