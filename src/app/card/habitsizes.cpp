/*
 * Holds two fixed tables of card sizes, dense and roomy, and blends them into a layout between the
 * two. Both tables and the blend pass through Fields and its private constructor, so an instance
 * is complete once made. Name sizes form a list of their own, from which the name's length picks
 * the entry, whatever the density.
 */
#include "habitsizes.h"

#include <QDebug>
#include <algorithm>

namespace {
qreal mix(qreal dense, qreal notDense, qreal fraction) {
    return dense * (1 - fraction) + notDense * fraction;
}
} // namespace

HabitSizes::HabitSizes()
    : HabitSizes(notDense()) {}

// A new size has to be added here, in Fields, in both tables and in lerp(); one left out of a
// braced Fields list becomes zero.
HabitSizes::HabitSizes(const Fields& fields)
    : m_infoTextSize(fields.infoTextSize)
    , m_formedTextSize(fields.formedTextSize)
    , m_gap(fields.gap)
    , m_iconButtonSize(fields.iconButtonSize)
    , m_iconSize(fields.iconSize)
    , m_resetTextSize(fields.resetTextSize)
    , m_letterSize(fields.letterSize)
    , m_dateTextSize(fields.dateTextSize)
    , m_touchIconSize(fields.touchIconSize)
    , m_stepHeight(fields.stepHeight)
    , m_nameSizes(fields.nameSizes) {}

HabitSizes HabitSizes::notDense() {
    return HabitSizes(Fields{
        .infoTextSize = 16,
        .formedTextSize = 20,
        .gap = 6,
        .iconButtonSize = 48,
        .iconSize = 24,
        .resetTextSize = 26,
        .letterSize = 26,
        .dateTextSize = 10,
        .touchIconSize = 28,
        .stepHeight = 58,
        .nameSizes = {27, 24, 22},
    });
}

HabitSizes HabitSizes::dense() {
    // The tap icon is 28 * 18 / 26, from the roomy tap icon and both letter sizes, so changing one
    // of those means working it out again.
    return HabitSizes(Fields{
        .infoTextSize = 12,
        .formedTextSize = 14,
        .gap = 2,
        .iconButtonSize = 33,
        .iconSize = 18,
        .resetTextSize = 16,
        .letterSize = 18,
        .dateTextSize = 8,
        // The roomy tap icon scaled by the ratio of the two letter sizes' tables.
        .touchIconSize = 19.384615384615383,
        .stepHeight = 40,
        .nameSizes = {20, 18, 16},
    });
}

HabitSizes HabitSizes::lerp(qreal fraction) {
    // At 0.25 stepHeight is 40 * 0.75 + 58 * 0.25 = 44.5; a fraction of 1.5 counts as 1.
    const qreal f = std::clamp<qreal>(fraction, 0, 1);
    const HabitSizes a = dense();
    const HabitSizes b = notDense();
    QList<qreal> names;
    names.reserve(a.m_nameSizes.size());
    // The index runs over the dense list but reads both, so the tables need equally many name
    // sizes.
    for (qsizetype i = 0; i < a.m_nameSizes.size(); ++i)
        names.append(mix(a.m_nameSizes[i], b.m_nameSizes[i], f));
    return HabitSizes(Fields{
        .infoTextSize = mix(a.m_infoTextSize, b.m_infoTextSize, f),
        .formedTextSize = mix(a.m_formedTextSize, b.m_formedTextSize, f),
        .gap = mix(a.m_gap, b.m_gap, f),
        .iconButtonSize = mix(a.m_iconButtonSize, b.m_iconButtonSize, f),
        .iconSize = mix(a.m_iconSize, b.m_iconSize, f),
        .resetTextSize = mix(a.m_resetTextSize, b.m_resetTextSize, f),
        .letterSize = mix(a.m_letterSize, b.m_letterSize, f),
        .dateTextSize = mix(a.m_dateTextSize, b.m_dateTextSize, f),
        .touchIconSize = mix(a.m_touchIconSize, b.m_touchIconSize, f),
        .stepHeight = mix(a.m_stepHeight, b.m_stepHeight, f),
        .nameSizes = names,
    });
}

int HabitSizes::nameSizeIndex(const QString& name) {
    // Counted in UTF-16 units, as the name's length limit in the editor is.
    const qsizetype length = name.size();
    // 31 units give index 0, 32 and 63 give 1, and 64 gives 2; a character stored as a surrogate
    // pair counts twice.
    if (length < 32)
        return 0;
    return length < 64 ? 1 : 2;
}

qreal HabitSizes::nameSize(const QString& name) const {
    return m_nameSizes.value(nameSizeIndex(name));
}

QDebug operator<<(QDebug debug, const HabitSizes& sizes) {
    // Puts the stream's own spacing back after nospace().
    QDebugStateSaver saver(debug);
    debug.nospace() << "HabitSizes{stepHeight: " << sizes.stepHeight()
                    << ", letterSize: " << sizes.letterSize()
                    << ", nameSizes: " << sizes.nameSizes() << "}";
    return debug;
}
