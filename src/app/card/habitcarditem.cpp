#include "habitcarditem.h"

#include <QMetaObject>

namespace {
// Columns and rows place their children only before the next frame. Placing the innermost first
// gives every outer one the final sizes of what it holds.
void layOutPositioners(QQuickItem* item) {
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        layOutPositioners(child);
    if (item->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(item, "forceLayout", Qt::DirectConnection);
}
} // namespace

HabitCardItem::HabitCardItem(QQuickItem* parent)
    : QQuickItem(parent) {}

void HabitCardItem::setHabit(const QVariant& habit) {
    if (habit == m_habit)
        return;
    m_habit = habit;
    Q_EMIT habitValueChanged();
}

void HabitCardItem::componentComplete() {
    QQuickItem::componentComplete();
    layOutPositioners(this);
}
