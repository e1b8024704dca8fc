#pragma once

#include "entity/gdate.h"
#include "entity/habitperiod.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

class AppLocalizations;
class QDebug;

// Bounds of the numbers typed into the period editors.
namespace CreatingPeriodLimits {
inline constexpr int minDays = 1;
inline constexpr int maxDays = 42;
inline constexpr int minTimes = 1;
inline constexpr int maxTimes = 24;

constexpr bool isValidDays(int days) {
    return days >= minDays && days <= maxDays;
}
constexpr bool isValidTimes(int times) {
    return times >= minTimes && times <= maxTimes;
}
} // namespace CreatingPeriodLimits

// Once a day.
class CreatingPeriodDaily {
public:
    QString toString() const { return QStringLiteral("CreatingPeriodDaily{}"); }
    friend constexpr bool operator==(const CreatingPeriodDaily&, const CreatingPeriodDaily&) {
        return true;
    }
};

// Once in a typed number of days.
class CreatingPeriodOnceInDays {
public:
    constexpr explicit CreatingPeriodOnceInDays(int days = 0)
        : m_days(days) {}

    constexpr int days() const { return m_days; }
    // Any number is taken: the form shows what was typed and only refuses to save it.
    constexpr void setDays(int days) { m_days = days; }

    QString toString() const;
    friend constexpr bool operator==(const CreatingPeriodOnceInDays&,
                                     const CreatingPeriodOnceInDays&) = default;

private:
    int m_days;
};

// A typed number of times every day.
class CreatingPeriodSeveralInOneDay {
public:
    constexpr explicit CreatingPeriodSeveralInOneDay(int times = 0)
        : m_times(times) {}

    constexpr int times() const { return m_times; }
    constexpr void setTimes(int times) { m_times = times; }

    QString toString() const;
    friend constexpr bool operator==(const CreatingPeriodSeveralInOneDay&,
                                     const CreatingPeriodSeveralInOneDay&) = default;

private:
    int m_times;
};

// Chosen weekdays, 1 = Monday … 7 = Sunday.
class CreatingPeriodDaysOfWeek {
public:
    CreatingPeriodDaysOfWeek() = default;
    // Weekdays outside 1..7 are dropped: no date could ever fall on them.
    explicit CreatingPeriodDaysOfWeek(const QList<int>& dows);

    // Ascending, without duplicates.
    const QList<int>& dows() const { return m_dows; }
    bool isEmpty() const { return m_dows.isEmpty(); }
    bool contains(int dow) const { return m_dows.contains(dow); }
    void setDows(const QList<int>& dows);
    // Ticks or unticks one weekday; a weekday outside 1..7 is refused and logged.
    void setDayChecked(int dow, bool checked);

    QString toString() const;
    friend bool operator==(const CreatingPeriodDaysOfWeek&,
                           const CreatingPeriodDaysOfWeek&) = default;

private:
    QList<int> m_dows;
};

// A typed number of times every week.
class CreatingPeriodSeveralInOneWeek {
public:
    constexpr explicit CreatingPeriodSeveralInOneWeek(int times = 0)
        : m_times(times) {}

    constexpr int times() const { return m_times; }
    constexpr void setTimes(int times) { m_times = times; }

    QString toString() const;
    friend constexpr bool operator==(const CreatingPeriodSeveralInOneWeek&,
                                     const CreatingPeriodSeveralInOneWeek&) = default;

private:
    int m_times;
};

// Once a month.
class CreatingPeriodOneMonth {
public:
    QString toString() const { return QStringLiteral("CreatingPeriodOneMonth{}"); }
    friend constexpr bool operator==(const CreatingPeriodOneMonth&, const CreatingPeriodOneMonth&) {
        return true;
    }
};

// Without a calendar.
class CreatingPeriodNothing {
public:
    QString toString() const { return QStringLiteral("CreatingPeriodNothing{}"); }
    friend constexpr bool operator==(const CreatingPeriodNothing&, const CreatingPeriodNothing&) {
        return true;
    }
};

// The days and times of the free-form kind, replaced as a whole when either changes.
class SeveralInDaysArgs {
public:
    constexpr SeveralInDaysArgs(int days = 0, int times = 0)
        : m_days(days)
        , m_times(times) {}

    constexpr int days() const { return m_days; }
    constexpr int times() const { return m_times; }
    constexpr SeveralInDaysArgs withDays(int days) const { return {days, m_times}; }
    constexpr SeveralInDaysArgs withTimes(int times) const { return {m_days, times}; }

    QString toString() const;
    friend constexpr bool operator==(const SeveralInDaysArgs&, const SeveralInDaysArgs&) = default;

private:
    int m_days;
    int m_times;
};

// A typed number of times in a typed number of days.
class CreatingPeriodSeveralInDays {
public:
    constexpr explicit CreatingPeriodSeveralInDays(SeveralInDaysArgs args = {})
        : m_args(args) {}

    constexpr const SeveralInDaysArgs& args() const { return m_args; }
    constexpr void setArgs(SeveralInDaysArgs args) { m_args = args; }
    constexpr void setDays(int days) { m_args = m_args.withDays(days); }
    constexpr void setTimes(int times) { m_args = m_args.withTimes(times); }

    QString toString() const;
    friend constexpr bool operator==(const CreatingPeriodSeveralInDays&,
                                     const CreatingPeriodSeveralInDays&) = default;

private:
    SeveralInDaysArgs m_args;
};

// How often a habit in the editor is due: one of the eight kinds of the period selector, each
// holding what the user typed for it.
class CreatingPeriod {
public:
    // The alternatives are in selector order, so a kind's index is its slot in the selector.
    using Variant =
        std::variant<CreatingPeriodDaily, CreatingPeriodOnceInDays, CreatingPeriodSeveralInOneDay,
                     CreatingPeriodDaysOfWeek, CreatingPeriodSeveralInOneWeek,
                     CreatingPeriodOneMonth, CreatingPeriodNothing, CreatingPeriodSeveralInDays>;
    static constexpr int kindsCount = int(std::variant_size_v<Variant>);

    // Without a kind given the editor's first entry, once a day; exists for containers and the
    // meta-type system.
    CreatingPeriod()
        : m_value(CreatingPeriodDaily()) {}
    CreatingPeriod(CreatingPeriodDaily kind)
        : m_value(kind) {}
    CreatingPeriod(CreatingPeriodOnceInDays kind)
        : m_value(kind) {}
    CreatingPeriod(CreatingPeriodSeveralInOneDay kind)
        : m_value(kind) {}
    CreatingPeriod(CreatingPeriodDaysOfWeek kind)
        : m_value(std::move(kind)) {}
    CreatingPeriod(CreatingPeriodSeveralInOneWeek kind)
        : m_value(kind) {}
    CreatingPeriod(CreatingPeriodOneMonth kind)
        : m_value(kind) {}
    CreatingPeriod(CreatingPeriodNothing kind)
        : m_value(kind) {}
    CreatingPeriod(CreatingPeriodSeveralInDays kind)
        : m_value(kind) {}

    // The one kind that edits a stored period; Months of any count open as once a month.
    static CreatingPeriod fromHabitPeriod(const HabitPeriod& period);

    // The slot of a kind in the selector.
    template <typename T> static constexpr int indexOf() {
        return indexOfImpl<T>(std::make_index_sequence<kindsCount>());
    }

    // Calls the handler of this kind and returns its result.
    template <typename FDaily, typename FOnceInDays, typename FSeveralInOneDay,
              typename FDaysOfWeek, typename FSeveralInOneWeek, typename FOneMonth,
              typename FNothing, typename FSeveralInDays>
    auto map(FDaily&& daily, FOnceInDays&& onceInDays, FSeveralInOneDay&& severalInOneDay,
             FDaysOfWeek&& daysOfWeek, FSeveralInOneWeek&& severalInOneWeek, FOneMonth&& oneMonth,
             FNothing&& nothing, FSeveralInDays&& severalInDays) const
        -> std::invoke_result_t<FDaily, const CreatingPeriodDaily&> {
        switch (m_value.index()) {
        case 0:
            return daily(std::get<0>(m_value));
        case 1:
            return onceInDays(std::get<1>(m_value));
        case 2:
            return severalInOneDay(std::get<2>(m_value));
        case 3:
            return daysOfWeek(std::get<3>(m_value));
        case 4:
            return severalInOneWeek(std::get<4>(m_value));
        case 5:
            return oneMonth(std::get<5>(m_value));
        case 6:
            return nothing(std::get<6>(m_value));
        case 7:
            return severalInDays(std::get<7>(m_value));
        }
        throw std::logic_error("Unknown creating period kind");
    }

    int index() const { return int(m_value.index()); }
    template <typename T> bool is() const { return std::holds_alternative<T>(m_value); }
    template <typename T> const T* as() const { return std::get_if<T>(&m_value); }
    template <typename T> T* as() { return std::get_if<T>(&m_value); }
    const Variant& value() const { return m_value; }

    // The entry's text in the period selector.
    QString title(const AppLocalizations& l10n) const;
    // Whether the typed values form a period.
    bool isValid() const;
    // The period the typed values stand for; none while they do not form one.
    std::optional<HabitPeriod> createPeriod() const;

    bool isStartDateFieldVisible() const;
    bool canShowSelectStartDate() const;
    bool isStartDateAllowed(const GDate& date) const;

    QString toString() const;
    friend bool operator==(const CreatingPeriod&, const CreatingPeriod&) = default;

private:
    template <typename T, std::size_t... I>
    static constexpr int indexOfImpl(std::index_sequence<I...>) {
        int index = -1;
        ((std::is_same_v<T, std::variant_alternative_t<I, Variant>> ? (index = int(I)) : 0), ...);
        return index;
    }

    Variant m_value;
};

using CreatingPeriods = std::array<CreatingPeriod, CreatingPeriod::kindsCount>;

// One instance of every kind in selector order, with nothing typed yet.
CreatingPeriods createDefaultCreatingPeriods();

QDebug operator<<(QDebug debug, const CreatingPeriod& period);

Q_DECLARE_METATYPE(CreatingPeriod)
