#pragma once

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <span>

// The colours of one habit gradient, first colour first; two equal colours make a plain colour.
using GradientColors = std::span<const quint32>;

inline constexpr std::array<quint32, 6> RAINBOW{
    0xFFF44336, // red
    0xFFFF9800, // orange
    0xFFFDD835, // yellow, one shade darker than the palette's 500
    0xFF4CAF50, // green
    0xFF2196F3, // blue
    0xFF9C27B0, // purple
};

namespace GradientTables {
// A plain colour is stored as a gradient from the colour to itself, so every painter can treat
// all entries alike.
constexpr std::array<quint32, 2> monochrome(quint32 color) {
    return {color, color};
}

inline constexpr std::array<std::array<quint32, 2>, 18> twoColors{{
    {0xFFF44336, 0xFFFFC107},
    {0xFF2196F3, 0xFF4CAF50},
    {0xFF9C27B0, 0xFFFF5722},
    {0xFFC002C0, 0xFFFF0084},
    {0xFFA908C1, 0xFF04EDFE},
    {0xFF6078EA, 0xFF17EAD9},
    {0xFF57CA85, 0xFF184E68},
    {0xFF65799B, 0xFF5E2563},
    {0xFF3BB2B8, 0xFF42E695},
    {0xFFF02FC2, 0xFF6094EA},
    {0xFFEF5DA8, 0xFF892289},
    {0xFF01E5FF, 0xFFFE7FBB},
    {0xFF6D818A, 0xFFBE63A3},
    {0xFF78EB35, 0xFFE4EB00},
    {0xFFFFE800, 0xFFFFA800},
    {0xFF965096, 0xFFFFBF4F},
    {0xFFD2691E, 0xFF783C11},
    {0xFF666666, 0xFFAAAAAA},
}};

inline constexpr std::array<quint32, 6> rainbowReversed = [] {
    auto colors = RAINBOW;
    std::reverse(colors.begin(), colors.end());
    return colors;
}();

// The rainbow's colours first, then the plain colours taken from the two-colour gradients.
inline constexpr std::array<std::array<quint32, 2>, 24> plainColors = [] {
    constexpr std::array<quint32, 18> others{
        0xFFFFC107, 0xFFFF5722, 0xFF42E695, 0xFF3BB2B8, 0xFF6078EA, 0xFF78EB35,
        0xFF965096, 0xFFFFBF4F, 0xFF6094EA, 0xFFD2691E, 0xFF783C11, 0xFF57CA85,
        0xFF17EAD9, 0xFF04EDFE, 0xFFFF0084, 0xFFC002C0, 0xFF666666, 0xFFAAAAAA,
    };
    std::array<std::array<quint32, 2>, 24> result{};
    std::size_t i = 0;
    for (const quint32 color : RAINBOW)
        result[i++] = monochrome(color);
    for (const quint32 color : others)
        result[i++] = monochrome(color);
    return result;
}();
} // namespace GradientTables

// Every habit gradient, indexed by the habit's gradient index. Stored habits refer to entries
// by position, so entries are only ever appended.
inline constexpr std::array<GradientColors, 48> GRADIENT_COLORS = [] {
    std::array<GradientColors, 48> table{};
    std::size_t i = 0;
    for (const auto& pair : GradientTables::twoColors)
        table[i++] = pair;
    // Three neighbouring rainbow colours, as many as fit.
    for (std::size_t first = 0; first + 3 <= RAINBOW.size(); ++first)
        table[i++] = GradientColors(RAINBOW).subspan(first, 3);
    table[i++] = RAINBOW;
    table[i++] = GradientTables::rainbowReversed;
    for (const auto& plain : GradientTables::plainColors)
        table[i++] = plain;
    return table;
}();

inline constexpr int gradientsCount = int(GRADIENT_COLORS.size());

// The gradient a habit is shown with. A stored index of no gradient (a damaged or hand-edited
// file) stays stored as it is, and the habit is shown with the first gradient.
constexpr int shownGradientIndex(int gradientIndex) {
    return gradientIndex >= 0 && gradientIndex < gradientsCount ? gradientIndex : 0;
}

// The one colour that stands for a habit: the first colour of its gradient.
constexpr quint32 startColor(int gradientIndex) {
    return GRADIENT_COLORS[std::size_t(shownGradientIndex(gradientIndex))].front();
}

// The gradient's colours as a list, for callers that keep or hand them on; an index of no
// gradient gives the first one.
QList<quint32> gradientColorList(int gradientIndex);

// One colour stop of a painted gradient: a position in 0..1 and its ARGB colour.
struct GradientStop {
    double position;
    quint32 color;

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// How a gradient box is filled: a linear gradient from the top-left to the bottom-right corner
// through these stops.
struct GradientDecoration {
    QList<GradientStop> stops;

    friend bool operator==(const GradientDecoration&, const GradientDecoration&) = default;
};

// One decoration per gradient, in table order, with the colours at evenly spaced stops.
const QList<GradientDecoration>& gradientDecorations();
