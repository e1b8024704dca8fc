#include "gdate.h"

#include "l10n/applocalizations.h"
#include "startup/testhooks.h"
#include "utils/mathx.h"

#include <QDebug>
#include <QLocale>

using MathX::floorDiv;
using MathX::floorMod;

GDate GDate::today() {
    return fromDateTime(TestHooks::dateTimeNow());
}

GDate GDate::fromDateTime(const QDateTime& dateTime) {
    return fromQDate(dateTime.date());
}

GDate GDate::fromQDate(const QDate& date) {
    return GDate(date.year(), date.month(), date.day());
}

GDate GDate::fromDayInt(int value) {
    return GDate(value / 10000, (value / 100) % 100, value % 100);
}

GDate GDate::fromMonthNumber(int monthNumber) {
    const int rest = monthNumber % 12;
    if (rest == 0)
        return GDate(monthNumber / 12 - 1, 12, 1);
    return GDate(monthNumber / 12, rest, 1);
}

QDate GDate::toQDate() const {
    // Overflowing months and days roll over, as they do for a moment built from the fields.
    const int monthIndex = m_month - 1;
    const QDate firstOfMonth(m_year + static_cast<int>(floorDiv(monthIndex, 12)),
                             floorMod(monthIndex, 12) + 1, 1);
    // The calendar has no year 0, which a damaged day integer such as 500 decodes to. An invalid
    // date would make every difference overflow; the epoch day stands in for it instead.
    if (!firstOfMonth.isValid())
        return QDate(1970, 1, 1);
    return firstOfMonth.addDays(m_day - 1);
}

QDateTime GDate::toDateTime() const {
    return QDateTime(toQDate(), QTime(0, 0), Qt::UTC);
}

GDate GDate::add(std::chrono::microseconds duration) const {
    // Milliseconds are rounded down so that a moment just before midnight stays on the earlier day.
    const qint64 msecs = floorDiv<qint64>(duration.count(), 1000);
    return fromDateTime(toDateTime().addMSecs(msecs));
}

GDate GDate::addDays(int days) const {
    // Same result as adding whole UTC days, without building moments: a UTC day has no
    // daylight-saving shift, so n days later is always n calendar days later.
    return fromQDate(toQDate().addDays(days));
}

int GDate::dayOfWeek() const {
    return toQDate().dayOfWeek();
}

std::chrono::microseconds GDate::difference(const GDate& other) const {
    const qint64 days = toQDate().toJulianDay() - other.toQDate().toJulianDay();
    return std::chrono::microseconds(days * microsecondsPerDay);
}

int GDate::differenceInDays(const GDate& other) const {
    return static_cast<int>(difference(other).count() / microsecondsPerDay);
}

std::optional<QString> GDate::toCustomDateName(const AppLocalizations& l10n) const {
    const GDate now = today();
    const bool russian = l10n.isRussian();
    if (*this == now)
        return russian ? QStringLiteral("сегодня") : QStringLiteral("today");
    if (*this == now.subtractDays(1))
        return russian ? QStringLiteral("вчера") : QStringLiteral("yesterday");
    if (*this == now.addDays(1))
        return russian ? QStringLiteral("завтра") : QStringLiteral("tomorrow");
    return std::nullopt;
}

QString GDate::toPrettyFormattedString(const AppLocalizations& l10n) const {
    // Qt's "MMMM" is the formatting form of the month, which in Russian is the genitive.
    return QLocale(l10n.localeName()).toString(toQDate(), QStringLiteral("d MMMM yyyy"));
}

QString GDate::toCustomOrPrettyFormattedString(const AppLocalizations& l10n) const {
    if (const auto name = toCustomDateName(l10n))
        return *name;
    return toPrettyFormattedString(l10n);
}

QString GDate::toString() const {
    return QStringLiteral("GDate{year: %1, month: %2, day: %3}")
        .arg(m_year)
        .arg(m_month)
        .arg(m_day);
}

size_t qHash(const GDate& date, size_t seed) noexcept {
    return qHash(date.year(), seed) ^ qHash(date.month(), seed) ^ qHash(date.day(), seed);
}

QDebug operator<<(QDebug debug, const GDate& date) {
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << date.toString();
    return debug;
}

QString Time::toString() const {
    return QStringLiteral("Time{hour: %1, minute: %2}").arg(m_hour).arg(m_minute);
}

size_t qHash(const Time& time, size_t seed) noexcept {
    return qHash(time.hour(), seed) ^ qHash(time.minute(), seed);
}

QDebug operator<<(QDebug debug, const Time& time) {
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << time.toString();
    return debug;
}
