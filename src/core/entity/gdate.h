#pragma once

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <chrono>
#include <compare>
#include <optional>

class AppLocalizations;
class QDebug;

// A calendar date without time of day or zone; all day arithmetic runs on UTC midnights.
class GDate {
    Q_GADGET
    Q_PROPERTY(int year READ year CONSTANT)
    Q_PROPERTY(int month READ month CONSTANT)
    Q_PROPERTY(int day READ day CONSTANT)

public:
    static constexpr qint64 microsecondsPerDay = 86'400'000'000LL;

    // The epoch day; exists so that containers and the meta-type system can hold dates.
    constexpr GDate() = default;
    // Takes the fields as given: an overflowing day or month only shows up once the date is
    // turned into a moment, where it rolls over into the following days or months.
    constexpr GDate(int year, int month, int day)
        : m_year(year)
        , m_month(month)
        , m_day(day) {}

    // The date of the program clock's current local moment.
    static GDate today();
    // Year, month and day of the moment read in the moment's own zone.
    static GDate fromDateTime(const QDateTime& dateTime);
    static GDate fromQDate(const QDate& date);
    // Decodes year * 10000 + month * 100 + day. Any int is accepted and its fields are kept, so
    // that toDayInt gives the value back; an impossible date rolls over like other overflowing
    // fields, and one in the calendar's missing year 0 counts as 1 January 1970.
    static GDate fromDayInt(int value);
    // The first day of the month encoded as year * 12 + month.
    static GDate fromMonthNumber(int monthNumber);

    constexpr int year() const { return m_year; }
    constexpr int month() const { return m_month; }
    constexpr int day() const { return m_day; }

    constexpr int toDayInt() const { return m_year * 10000 + m_month * 100 + m_day; }
    constexpr int monthNumber() const { return m_year * 12 + m_month; }

    // 00:00:00.000 UTC of this date.
    QDateTime toDateTime() const;
    QDate toQDate() const;

    GDate add(std::chrono::microseconds duration) const;
    GDate subtract(std::chrono::microseconds duration) const { return add(-duration); }
    GDate addDays(int days) const;
    GDate subtractDays(int days) const { return addDays(-days); }

    // ISO weekday: 1 = Monday … 7 = Sunday.
    int dayOfWeek() const;
    // The Monday of this date's week.
    GDate weekStart() const { return subtractDays(dayOfWeek() - 1); }

    // This date's UTC midnight minus the other's.
    std::chrono::microseconds difference(const GDate& other) const;
    // Whole days from the other date to this one; exact since both ends are UTC midnights.
    int differenceInDays(const GDate& other) const;

    // "today", "yesterday" or "tomorrow" in the catalogue's language, otherwise none.
    std::optional<QString> toCustomDateName(const AppLocalizations& l10n) const;
    // "d MMMM yyyy" in the catalogue's locale, e.g. "5 March 2023" or "5 марта 2023".
    QString toPrettyFormattedString(const AppLocalizations& l10n) const;
    QString toCustomOrPrettyFormattedString(const AppLocalizations& l10n) const;

    QString toString() const;

    friend constexpr bool operator==(const GDate&, const GDate&) = default;
    // Field order, which is calendar order for valid dates.
    friend constexpr auto operator<=>(const GDate&, const GDate&) = default;

private:
    int m_year = 1970;
    int m_month = 1;
    int m_day = 1;
};

size_t qHash(const GDate& date, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const GDate& date);

// A time of day in hours and minutes.
class Time {
    Q_GADGET
    Q_PROPERTY(int hour READ hour CONSTANT)
    Q_PROPERTY(int minute READ minute CONSTANT)

public:
    constexpr Time() = default;
    constexpr Time(int hour, int minute)
        : m_hour(hour)
        , m_minute(minute) {}

    static constexpr Time fromMinuteInDay(int minuteInDay) {
        return Time(minuteInDay / 60, minuteInDay % 60);
    }

    constexpr int hour() const { return m_hour; }
    constexpr int minute() const { return m_minute; }
    constexpr int minuteInDay() const { return m_hour * 60 + m_minute; }

    QString toString() const;

    friend constexpr bool operator==(const Time&, const Time&) = default;
    friend constexpr auto operator<=>(const Time&, const Time&) = default;

private:
    int m_hour = 0;
    int m_minute = 0;
};

size_t qHash(const Time& time, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const Time& time);
