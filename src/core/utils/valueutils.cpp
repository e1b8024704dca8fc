/*
 * Builds short display texts and picks a theme-dependent grey, as pure functions of their
 * arguments.
 */
#include "utils/valueutils.h"

#include <cmath>

QString makeListing(const QStringList& items, const QString& word) {
    if (items.size() < 2)
        return items.isEmpty() ? QString() : items.constFirst();
    const QString head = items.first(items.size() - 1).join(QLatin1String(", "));
    return head + QLatin1Char(' ') + word + QLatin1Char(' ') + items.constLast();
}

QString progressToPercents(double value) {
    // Without this branch a finished share would read "100.0 %"; a half-done one, 0.5, goes on
    // below and reads "50.0 %".
    if (value == 1.0)
        return QStringLiteral("100 %");
    // Truncating in tenths of a percent keeps 0.9999 at 99.9 instead of rounding it to 100.0.
    return QString::number(std::trunc(value * 1000) / 10, 'f', 1) + QLatin1String(" %");
}

quint32 greyColor(bool dark) {
    return dark ? 0xFFA0A0A0u : 0xFF505050u;
}
