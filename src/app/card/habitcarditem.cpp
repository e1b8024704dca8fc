#include "habitcarditem.h"

HabitCardItem::HabitCardItem(QQuickItem* parent)
    : QQuickItem(parent) {}

void HabitCardItem::setHabit(const QVariant& habit) {
    if (habit == m_habit)
        return;
    m_habit = habit;
    Q_EMIT habitValueChanged();
}
