/*
 * Serves the gradient table to QML, unpacking each ARGB number into a QColor with its alpha kept.
 */
#include "habitgradients.h"

#include "entity/gradients.h"

int HabitGradients::count() {
    return gradientsCount;
}

QList<QColor> HabitGradients::colors(int index) {
    QList<QColor> result;
    if (index < 0 || index >= gradientsCount)
        return result;
    for (const quint32 argb : gradientColorList(index))
        result.append(QColor::fromRgba(argb));
    return result;
}
