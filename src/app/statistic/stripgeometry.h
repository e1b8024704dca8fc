#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

class Habit;

// Where a statistics strip puts its pieces. A strip is a stadium outline with a 3-unit inset; the
// done steps fill the inside from the left, a run of fully done steps as one bar, and a thin
// marker stands on the boundary after today's step.
namespace StripGeometry {

constexpr qreal inset = 3.0;
constexpr qreal runRadius = 1.4;
constexpr qreal markerWidth = 1.4;

struct Layout {
    // Bars over the inner area, in its own coordinates: x from 0 to width - 6, y from 0 to
    // height - 6.
    QList<QRectF> runs;
    // In the strip's coordinates, over its full height; none when today has no boundary to mark.
    std::optional<QRectF> marker;
};

// `opened` holds the opened items of each step (missing ones count as none); `todayStep` is none
// for a habit without a period.
Layout layout(int stepsCount, const QList<int>& opened, int itemsPerStep,
              std::optional<int> todayStep, qreal width, qreal height);
Layout layout(const Habit& habit, qreal width, qreal height);

// The step under `x`, in the strip's coordinates, clamped to the steps; none without steps.
std::optional<int> stepAt(int stepsCount, qreal x, qreal width);

// "100 %" for a fully done habit, else the share truncated to a tenth: "0.0 %", "33.3 %".
QString percentText(double fraction);

} // namespace StripGeometry
