/*
 * Converts between dates and step indexes for the kinds of period, and describes a period as text
 * or hash. HabitPeriod holds one kind at a time and map() runs the handler for it, so each
 * calculation is written per kind. stepOfDay() finds the step of a date and stepStart() the first
 * date of a step, so a change to the counting in one needs the same change in the other. Odd
 * stored values are kept as they are; the arithmetic works on bounded days and months and on the
 * filtered weekdays instead.
 */
#include "habitperiod.h"

#include "l10n/applocalizations.h"
#include "utils/mathx.h"
#include "utils/stringx.h"
#include "utils/valueutils.h"

#include <QDebug>
#include <QStringList>
#include <algorithm>

using MathX::floorDiv;
using MathX::floorMod;

namespace {

QString listText(const QList<int>& values) {
    return StringX::bracketed(values, [](int value) { return QString::number(value); });
}

// A period of zero days never comes from the editor; counting it as one day keeps a damaged
// record from dividing by zero.
int safeDays(const HabitPeriodSeveralInDays& period) {
    return std::max(period.days(), 1);
}
int safeMonths(const HabitPeriodMonths& period) {
    return std::max(period.months(), 1);
}

// A damaged record may store a period of a billion days or months: the distance to a step is
// bounded by what lies between the earliest and the latest stored date (about 440,000 years), so
// that products of step and period never overflow.
int boundedSpan(qint64 units, qint64 limit) {
    // Clamping happens in 64 bits, before the cast, so the narrowing to int loses nothing.
    return static_cast<int>(std::clamp(units, -limit, limit));
}
constexpr qint64 maxSpanDays = 160'000'000;
constexpr qint64 maxSpanMonths = 5'000'000;

// Number of due weekdays on or before the given weekday.
int duesUpTo(const QList<int>& dows, int dayOfWeek) {
    // For Monday, Wednesday and Friday, {1, 3, 5}, this gives 1 on Tuesday, 2 on Wednesday and 3
    // on Sunday.
    return static_cast<int>(
        std::count_if(dows.begin(), dows.end(), [dayOfWeek](int dow) { return dow <= dayOfWeek; }));
}
} // namespace

QString HabitPeriodSeveralInDays::toString() const {
    return QStringLiteral("HabitPeriodSeveralInDays{days: %1, times: %2}").arg(m_days).arg(m_times);
}

HabitPeriodDaysOfWeek::HabitPeriodDaysOfWeek(QList<int> dows)
    : m_dows(std::move(dows)) {
    // unique() removes only neighbouring duplicates, so the sort has to come first.
    std::sort(m_dows.begin(), m_dows.end());
    m_dows.erase(std::unique(m_dows.begin(), m_dows.end()), m_dows.end());
    // Filtering keeps the order, so the weekdays are sorted and unique too: {8, 3, 1, 3} is stored
    // as {1, 3, 8} and yields the weekdays {1, 3}.
    for (int dow : m_dows)
        if (dow >= 1 && dow <= 7)
            m_weekdays.append(dow);
}

QString HabitPeriodDaysOfWeek::toString() const {
    return QStringLiteral("HabitPeriodDaysOfWeek{dows: %1}").arg(listText(m_dows));
}

QString HabitPeriodMonths::toString() const {
    return QStringLiteral("HabitPeriodMonths{months: %1}").arg(m_months);
}

int HabitPeriod::itemsPerStep() const {
    return map([](const HabitPeriodSeveralInDays& p) { return p.times(); },
               [](const HabitPeriodDaysOfWeek&) { return 1; },
               [](const HabitPeriodMonths&) { return 1; },
               [](const HabitPeriodNothing&) { return 1; });
}

// Days before the start can give negative steps. With 7-day periods, the 15th day after the start
// date is in step 2, 3 days before it is still step 0, and 10 days before it is step -1.
int HabitPeriod::stepOfDay(const GDate& start, const GDate& day, int openSteps) const {
    return map(
        [&](const HabitPeriodSeveralInDays& p) {
            // Truncation: a start date up to days - 1 days ahead is already step 0.
            return day.differenceInDays(start) / safeDays(p);
        },
        [&](const HabitPeriodDaysOfWeek& p) {
            const QList<int>& dows = p.weekdays();
            if (dows.isEmpty())
                return 0;
            const int count = static_cast<int>(dows.size());
            // Dues are counted from the start of the first week, and those up to the start date
            // are subtracted. For {1, 3, 5} and a start on Wednesday that is 2, so the next Monday
            // gives 1 * 3 + 1 - 2 = step 2, after Wednesday as 0 and Friday as 1.
            const int startDues = duesUpTo(dows, start.dayOfWeek());
            const int daysFromWeekStart = day.differenceInDays(start.weekStart());
            // Floor division keeps days before that week in order: -1 gives week -1 and, through
            // floorMod, weekday 7. Truncation would give week 0 and no valid weekday.
            const int weeks = floorDiv(daysFromWeekStart, 7);
            const int todayDues = duesUpTo(dows, floorMod(daysFromWeekStart, 7) + 1);
            return weeks * count + todayDues - startDues;
        },
        [&](const HabitPeriodMonths& p) {
            // Whole calendar months are counted, so the day of the month plays no part: after a
            // start on 31 January, 1 February is already step 1.
            return (day.monthNumber() - start.monthNumber()) / safeMonths(p);
        },
        [&](const HabitPeriodNothing&) { return openSteps; });
}

// Reads the current date on each call, so the result can change at midnight.
int HabitPeriod::todayStep(const GDate& start, int openSteps) const {
    return stepOfDay(start, GDate::today(), openSteps);
}

GDate HabitPeriod::stepStart(const GDate& start, int n) const {
    return map(
        [&](const HabitPeriodSeveralInDays& p) {
            // One factor is widened first, so the product is formed in 64 bits before it is
            // bounded.
            return start.addDays(boundedSpan(qint64(safeDays(p)) * n, maxSpanDays));
        },
        [&](const HabitPeriodDaysOfWeek& p) {
            const QList<int>& dows = p.weekdays();
            // Matches stepOfDay(), where each day then belongs to step 0.
            if (dows.isEmpty())
                return start;
            const int count = static_cast<int>(dows.size());
            // Index of the due day, counted from the first one in the start week. For {1, 3, 5}, a
            // start on Wednesday and n = 2, k is 3: one full week and entry 0, so the next Monday.
            // Step 0 may begin before the start date: a start on Tuesday belongs to Monday's step.
            const int k = n + duesUpTo(dows, start.dayOfWeek()) - 1;
            return start.weekStart().addDays(floorDiv(k, count) * 7 + dows[floorMod(k, count)] - 1);
        },
        [&](const HabitPeriodMonths& p) {
            // n periods of `months` months each, so that stepOfDay of the result is n.
            return GDate::fromMonthNumber(start.monthNumber() +
                                          boundedSpan(qint64(n) * safeMonths(p), maxSpanMonths));
        },
        [](const HabitPeriodNothing&) { return GDate::today(); });
}

QString HabitPeriod::formattedText(const AppLocalizations& l10n) const {
    return map(
        [&](const HabitPeriodSeveralInDays& p) -> QString {
            // 14 days read as 2 weeks, while 10 stay 10 days.
            if (p.days() % 7 != 0)
                return AppLocalizationsX::periodTimesInDaysQ(l10n, p.times(), p.days());
            return AppLocalizationsX::periodTimesInWeeksQ(l10n, p.times(), p.days() / 7);
        },
        [&](const HabitPeriodDaysOfWeek& p) -> QString {
            const QList<int>& dows = p.weekdays();
            // Without a weekday the habit has one step that never ends, as without a period.
            if (dows.isEmpty())
                return l10n.periodNothing();
            // Comparing with ascending lists is enough, because weekdays() is sorted and free of
            // duplicates.
            if (dows == QList<int>{1, 2, 3, 4, 5})
                return l10n.everyWeekOn() + l10n.workingDays();
            if (dows == QList<int>{6, 7})
                return l10n.everyWeekOn() + l10n.weekends();
            // All seven days read the same as once a day.
            if (dows == QList<int>{1, 2, 3, 4, 5, 6, 7})
                return AppLocalizationsX::periodTimesInDaysQ(l10n, 1, 1);
            QStringList names;
            names.reserve(dows.size());
            for (int dow : dows)
                names.append(AppLocalizationsX::onDayOfWeekName(l10n, dow));
            return l10n.everyWeekOn() + makeListing(names, l10n.and_());
        },
        [&](const HabitPeriodMonths& p) -> QString {
            return AppLocalizationsX::periodTimesInMonthQ(l10n, p.months());
        },
        [&](const HabitPeriodNothing&) -> QString { return l10n.periodNothing(); });
}

QString HabitPeriod::toShortString() const {
    return map(
        [](const HabitPeriodSeveralInDays& p) -> QString {
            return QStringLiteral("%1 in %2 days").arg(p.times()).arg(p.days());
        },
        [](const HabitPeriodDaysOfWeek& p) -> QString {
            // Uses the stored list, so an entry outside 1 to 7 shows up here though
            // formattedText() leaves it out.
            return QStringLiteral("dows ") + listText(p.dows());
        },
        [](const HabitPeriodMonths& p) -> QString {
            return QStringLiteral("%1 month").arg(p.months());
        },
        [](const HabitPeriodNothing&) -> QString { return QStringLiteral("nth"); });
}

QString HabitPeriod::toString() const {
    // map() wants a handler for each kind and takes its result type from the first one.
    return map(
        [](const auto& p) { return p.toString(); }, [](const auto& p) { return p.toString(); },
        [](const auto& p) { return p.toString(); }, [](const auto& p) { return p.toString(); });
}

// The kind is not mixed in, so periods of different kinds may share a hash; equality still tells
// them apart.
size_t qHash(const HabitPeriod& period, size_t seed) noexcept {
    return period.map(
        [seed](const HabitPeriodSeveralInDays& p) {
            return qHash(p.days(), seed) ^ qHash(p.times(), seed);
        },
        [seed](const HabitPeriodDaysOfWeek& p) {
            // The weekdays are derived from this list, so hashing them as well would add nothing.
            return qHashRange(p.dows().begin(), p.dows().end(), seed);
        },
        [seed](const HabitPeriodMonths& p) { return qHash(p.months(), seed); },
        [](const HabitPeriodNothing&) { return size_t(0); });
}

QDebug operator<<(QDebug debug, const HabitPeriod& period) {
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << period.toString();
    return debug;
}
