/*
 * Gives planned habits a debug text and a hash over the same three fields that equality compares,
 * so equal values hash alike.
 */
#include "futurehabit.h"

#include <QDebug>
#include <QHashFunctions>

QString FutureHabit::toString() const {
    // A single arg call fills every place at once, so a name containing "%3" stays literal.
    return QStringLiteral("FutureHabit{id: %1, name: %2, isDeleted: %3}")
        .arg(QString::number(m_id), m_name,
             m_isDeleted ? QStringLiteral("true") : QStringLiteral("false"));
}

size_t qHash(const FutureHabit& habit, size_t seed) noexcept {
    return qHashMulti(seed, habit.id(), habit.name(), habit.isDeleted());
}

QDebug operator<<(QDebug debug, const FutureHabit& habit) {
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << habit.toString();
    return debug;
}
