/*
 * Works out the bars and marker of a strip, the step under a position and the percent text,
 * keeping no state between calls. The Habit overload of layout only unpacks the habit for the
 * numeric one. stepAt reverses the division into cells made by layout, so both must keep the same
 * inset and cell width.
 */
#include "stripgeometry.h"

#include "entity/habit.h"

#include <cmath>

namespace StripGeometry {

Layout layout(int stepsCount, const QList<int>& opened, int itemsPerStep,
              std::optional<int> todayStep, qreal width, qreal height) {
    Layout result;
    const qreal innerWidth = width - 2 * inset;
    const qreal innerHeight = height - 2 * inset;
    if (stepsCount <= 0 || innerWidth <= 0 || innerHeight <= 0)
        return result;
    // A step size of zero or less is taken as one item.
    const int items = std::max(1, itemsPerStep);
    const qreal cell = innerWidth / stepsCount;
    const auto bar = [&](qreal from, qreal to) {
        result.runs.append(QRectF(from, 0, to - from, innerHeight));
    };
    // Left edge of the bar still growing over full steps; none while no bar is open.
    std::optional<qreal> runStart;
    for (int i = 0; i < stepsCount; ++i) {
        const int done = i < opened.size() ? opened[i] : 0;
        const qreal left = i * cell;
        if (done <= 0) {
            if (runStart)
                bar(*runStart, left);
            runStart.reset();
        } else if (done < items) {
            // A partly done step ends the bar it continues.
            bar(runStart.value_or(left), left + cell * done / items);
            runStart.reset();
        } else if (!runStart) {
            runStart = left;
        }
    }
    // A bar still open after the last step reaches the right edge.
    if (runStart)
        bar(*runStart, innerWidth);
    // The last step has no boundary after it inside the strip: of 4 steps only 0 to 2 get a
    // marker.
    if (todayStep && *todayStep >= 0 && *todayStep <= stepsCount - 2) {
        // Centred on the boundary: width 106, 4 steps and today's step 1 put the boundary at 3 +
        // 50 = 53 and the left edge at 52.3.
        const qreal x = inset + (*todayStep + 1) * innerWidth / stepsCount - markerWidth / 2;
        result.marker = QRectF(x, 0, markerWidth, height);
    }
    return result;
}

Layout layout(const Habit& habit, qreal width, qreal height) {
    return layout(habit.stepsCount(), habit.progress(), habit.itemsInStep(),
                  habit.showStartDate() ? std::optional<int>(habit.todayStep()) : std::nullopt,
                  width, height);
}

std::optional<int> stepAt(int stepsCount, qreal x, qreal width) {
    const qreal innerWidth = width - 2 * inset;
    if (stepsCount <= 0 || innerWidth <= 0)
        return std::nullopt;
    // At width 106 with 4 steps, x = 40 gives 37 * 4 / 100 = 1.48, so step 1.
    const qreal step = std::floor((x - inset) * stepsCount / innerWidth);
    // Clamping comes before the conversion, so a far-off x cannot overflow int.
    return int(std::clamp<qreal>(step, 0, stepsCount - 1));
}

QString percentText(double fraction) {
    // Only an exact 1.0 reads as full; 0.9996 truncates to "99.9 %".
    if (fraction == 1.0)
        return QStringLiteral("100 %");
    // A damaged store may hold anything; a share that is no number reads as none.
    const double scaled = std::isfinite(fraction) ? std::trunc(fraction * 1000) : 0;
    // The limits keep the conversion to qint64 in range.
    const qint64 tenths = qint64(std::clamp(scaled, -1e15, 1e15));
    // The sign is printed apart, since -5 tenths divided by 10 gives 0 and would lose it; the
    // result is "-0.5 %".
    const qint64 whole = std::llabs(tenths);
    return QStringLiteral("%1%2.%3 %")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 10)
        .arg(whole % 10);
}

} // namespace StripGeometry
