#pragma once

#include "gdate.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <stdexcept>
#include <type_traits>
#include <variant>

class AppLocalizations;

// A period of `days` consecutive days, counted from the start date, with `times` items to do.
class HabitPeriodSeveralInDays {
public:
    constexpr HabitPeriodSeveralInDays(int days, int times)
        : m_days(days)
        , m_times(times) {}

    static constexpr HabitPeriodSeveralInDays onceInDays(int days) { return {days, 1}; }
    static constexpr HabitPeriodSeveralInDays severalInOneDay(int times) { return {1, times}; }

    constexpr int days() const { return m_days; }
    constexpr int times() const { return m_times; }

    QString toString() const;
    friend constexpr bool operator==(const HabitPeriodSeveralInDays&,
                                     const HabitPeriodSeveralInDays&) = default;

private:
    int m_days;
    int m_times;
};

// Due on the listed ISO weekdays; a period runs from one due weekday to the day before the next.
class HabitPeriodDaysOfWeek {
public:
    // Keeps the weekdays sorted ascending and without duplicates; the step arithmetic needs it.
    explicit HabitPeriodDaysOfWeek(QList<int> dows);

    // As stored, so that a damaged record round-trips unchanged.
    const QList<int>& dows() const { return m_dows; }
    // The entries that are weekdays (1..7). A stored day of no weekday stays in dows() but
    // takes no part in steps or texts.
    const QList<int>& weekdays() const { return m_weekdays; }

    QString toString() const;
    friend bool operator==(const HabitPeriodDaysOfWeek&, const HabitPeriodDaysOfWeek&) = default;

private:
    QList<int> m_dows;
    QList<int> m_weekdays;
};

// A calendar month; the stored format only knows one-month periods.
class HabitPeriodMonths {
public:
    constexpr explicit HabitPeriodMonths(int months = 1)
        : m_months(months) {}

    constexpr int months() const { return m_months; }

    QString toString() const;
    friend constexpr bool operator==(const HabitPeriodMonths&, const HabitPeriodMonths&) = default;

private:
    int m_months;
};

// No calendar: the steps are simply opened one after another.
class HabitPeriodNothing {
public:
    QString toString() const { return QStringLiteral("HabitPeriodNothing{}"); }
    friend constexpr bool operator==(const HabitPeriodNothing&, const HabitPeriodNothing&) {
        return true;
    }
};

// How often a habit is due: one of the four period kinds, compared by value.
class HabitPeriod {
public:
    using Variant = std::variant<HabitPeriodSeveralInDays, HabitPeriodDaysOfWeek, HabitPeriodMonths,
                                 HabitPeriodNothing>;

    // Without a kind given a period has no calendar.
    HabitPeriod()
        : m_value(HabitPeriodNothing()) {}
    HabitPeriod(HabitPeriodSeveralInDays period)
        : m_value(period) {}
    HabitPeriod(HabitPeriodDaysOfWeek period)
        : m_value(std::move(period)) {}
    HabitPeriod(HabitPeriodMonths period)
        : m_value(period) {}
    HabitPeriod(HabitPeriodNothing period)
        : m_value(period) {}

    // Calls the handler of this period's kind and returns its result.
    template <typename FSeveralInDays, typename FDaysOfWeek, typename FMonths, typename FNothing>
    auto map(FSeveralInDays&& habitPeriodSeveralInDays, FDaysOfWeek&& periodDaysOfWeek,
             FMonths&& periodMonths, FNothing&& periodNothing) const
        -> std::invoke_result_t<FSeveralInDays, const HabitPeriodSeveralInDays&> {
        switch (m_value.index()) {
        case 0:
            return habitPeriodSeveralInDays(std::get<0>(m_value));
        case 1:
            return periodDaysOfWeek(std::get<1>(m_value));
        case 2:
            return periodMonths(std::get<2>(m_value));
        case 3:
            return periodNothing(std::get<3>(m_value));
        }
        throw std::logic_error("Unknown habit period kind");
    }

    template <typename T> bool is() const { return std::holds_alternative<T>(m_value); }
    template <typename T> const T* as() const { return std::get_if<T>(&m_value); }
    const Variant& value() const { return m_value; }

    // How many items make one step fully open.
    int itemsPerStep() const;

    // Index of the step that contains `day` for a habit started on `start`. Without a calendar
    // the next step to open is always the current one, whatever the day.
    int stepOfDay(const GDate& start, const GDate& day, int openSteps) const;
    // Index of today's step; `openSteps` is the habit's count of fully open steps.
    int todayStep(const GDate& start, int openSteps) const;
    // The first day of step n; without a calendar every step starts today.
    GDate stepStart(const GDate& start, int n) const;

    // The description shown to the user.
    QString formattedText(const AppLocalizations& l10n) const;
    // A compact technical text for analytics.
    QString toShortString() const;
    QString toString() const;

    friend bool operator==(const HabitPeriod&, const HabitPeriod&) = default;

private:
    Variant m_value;
};

size_t qHash(const HabitPeriod& period, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const HabitPeriod& period);

Q_DECLARE_METATYPE(HabitPeriod)
