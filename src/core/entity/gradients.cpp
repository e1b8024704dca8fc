/*
 * Turns the constant gradient table into Qt lists, either one entry's colours or decorations for
 * the whole table.
 */
#include "entity/gradients.h"

QList<quint32> gradientColorList(int gradientIndex) {
    const GradientColors colors = GRADIENT_COLORS[std::size_t(shownGradientIndex(gradientIndex))];
    return QList<quint32>(colors.begin(), colors.end());
}

const QList<GradientDecoration>& gradientDecorations() {
    // Built on the first call and kept, so returned references stay valid until program exit.
    static const QList<GradientDecoration> decorations = [] {
        QList<GradientDecoration> result;
        result.reserve(gradientsCount);
        for (const GradientColors colors : GRADIENT_COLORS) {
            GradientDecoration decoration;
            // Three colours give stops 0, 0.5 and 1; a single colour would divide by zero, so
            // entries need at least two.
            const auto last = double(colors.size() - 1);
            for (std::size_t i = 0; i < colors.size(); ++i)
                decoration.stops.append({double(i) / last, colors[i]});
            result.append(decoration);
        }
        return result;
    }();
    return decorations;
}
