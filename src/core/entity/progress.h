#pragma once

#include "habitperiod.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <concepts>

// Anything with a progress list (opened items per step), a period and a step count.
template <typename T>
concept ProgressHolder = requires(const T& holder) {
    { holder.progress() } -> std::convertible_to<QList<int>>;
    { holder.period() } -> std::convertible_to<HabitPeriod>;
    { holder.stepsCount() } -> std::convertible_to<int>;
};

// Queries and clicks on a progress list; steps beyond its end count as no opened items.
namespace ProgressX {

// The plain forms, on the list and the items that make one step open. Given the items per step,
// a count is taken within 0 and the whole step, and only the first `stepsCount` counts are
// steps of the goal.
int openItemsInStep(const QList<int>& progress, int step);
int openItemsInStep(const QList<int>& progress, int itemsPerStep, int step);
bool isStepOpen(const QList<int>& progress, int itemsPerStep, int step);
int openSteps(const QList<int>& progress, int itemsPerStep, int stepsCount);
bool isFullyOpen(const QList<int>& progress, int itemsPerStep, int stepsCount);
int lastOpenStep(const QList<int>& progress, int itemsPerStep);
int lastNotClosedStep(const QList<int>& progress);
// How many steps directly before step n are open, counted backward until one is not.
int pastFullyOpenSteps(const QList<int>& progress, int itemsPerStep, int n);
// Opened items over all items of all steps; partly opened steps count by their items.
double openFraction(const QList<int>& progress, int itemsPerStep, int stepsCount);
QList<int> startingFromStep(const QList<int>& progress, int k);
// One click on a step: one more item, and from a full step back to none.
QList<int> incrementStep(const QList<int>& progress, int itemsPerStep, int step);
int incItemsInStep(int items, int itemsPerStep);

template <ProgressHolder H> int openItemsInStep(const H& holder, int step) {
    return openItemsInStep(holder.progress(), holder.period().itemsPerStep(), step);
}
template <ProgressHolder H> bool isStepOpen(const H& holder, int step) {
    return isStepOpen(holder.progress(), holder.period().itemsPerStep(), step);
}
template <ProgressHolder H> int openSteps(const H& holder) {
    return openSteps(holder.progress(), holder.period().itemsPerStep(), holder.stepsCount());
}
template <ProgressHolder H> bool isFullyOpen(const H& holder) {
    return isFullyOpen(holder.progress(), holder.period().itemsPerStep(), holder.stepsCount());
}
template <ProgressHolder H> int lastOpenStep(const H& holder) {
    return lastOpenStep(holder.progress(), holder.period().itemsPerStep());
}
template <ProgressHolder H> int lastNotClosedStep(const H& holder) {
    return lastNotClosedStep(holder.progress());
}
template <ProgressHolder H> int pastFullyOpenSteps(const H& holder, int n) {
    return pastFullyOpenSteps(holder.progress(), holder.period().itemsPerStep(), n);
}
template <ProgressHolder H> double openFraction(const H& holder) {
    return openFraction(holder.progress(), holder.period().itemsPerStep(), holder.stepsCount());
}
template <ProgressHolder H> QList<int> startingFromStep(const H& holder, int k) {
    return startingFromStep(holder.progress(), k);
}
template <ProgressHolder H> QList<int> incrementStep(const H& holder, int step) {
    return incrementStep(holder.progress(), holder.period().itemsPerStep(), step);
}

} // namespace ProgressX

// The letters word shown on open steps, taken as user-perceived characters.
namespace Letters {

// A letters text that begins with this marker holds a hidden phrase; the marker is not shown.
inline const QString hiddenMarker = QStringLiteral(".qE4m.");

bool isHidden(const QString& letters);
// The word without the hidden marker, split into grapheme clusters.
QStringList characters(const QString& letters);
// Character (step mod n) of the word; empty for an empty word.
QString letterOfStep(const QString& letters, int step);

} // namespace Letters
