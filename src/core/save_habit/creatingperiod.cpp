/*
 * Converts between the period stored with a habit and the kinds of the editor's selector, and
 * answers the form's questions about each kind. A stored period enters through fromHabitPeriod,
 * the typed values are held unchecked, and createPeriod turns them back into a stored period once
 * isValid accepts them. The start-date questions depend on the kind and, for weekdays, on the
 * ticked list, which each mutator keeps within 1..7, ascending and free of duplicates. Dispatch
 * goes by position in the variant, so the order of handlers matters throughout.
 */
#include "save_habit/creatingperiod.h"

#include "l10n/applocalizations.h"
#include "startup/logutil.h"
#include "utils/stringx.h"

#include <QDebug>
#include <algorithm>

namespace {
// Both texts are handed in ready-made; every language other than Russian gets the English one.
QString literal(const AppLocalizations& l10n, const QString& english, const QString& russian) {
    return l10n.isRussian() ? russian : english;
}

bool isWeekday(int dow) {
    return dow >= 1 && dow <= 7;
}

// Brings a list into the form that dows() promises. For {7, 3, 9, 3} the 9 is logged and dropped,
// the second 3 is skipped and the sort gives {3, 7}. Equality compares the lists element by
// element, so without this the same weekdays in another order would count as different periods.
QList<int> sortedWeekdays(const QList<int>& dows) {
    QList<int> result;
    for (int dow : dows) {
        if (!isWeekday(dow)) {
            LogUtil::d(QStringLiteral("CreatingPeriodDaysOfWeek: weekday %1 ignored").arg(dow));
            continue;
        }
        if (!result.contains(dow))
            result.append(dow);
    }
    std::sort(result.begin(), result.end());
    return result;
}
} // namespace

QString CreatingPeriodOnceInDays::toString() const {
    return QStringLiteral("CreatingPeriodOnceInDays{days: %1}").arg(m_days);
}

QString CreatingPeriodSeveralInOneDay::toString() const {
    return QStringLiteral("CreatingPeriodSeveralInOneDay{times: %1}").arg(m_times);
}

CreatingPeriodDaysOfWeek::CreatingPeriodDaysOfWeek(const QList<int>& dows)
    : m_dows(sortedWeekdays(dows)) {}

void CreatingPeriodDaysOfWeek::setDows(const QList<int>& dows) {
    m_dows = sortedWeekdays(dows);
}

void CreatingPeriodDaysOfWeek::setDayChecked(int dow, bool checked) {
    if (!isWeekday(dow)) {
        LogUtil::d(QStringLiteral("CreatingPeriodDaysOfWeek: weekday %1 refused").arg(dow));
        return;
    }
    // Already in the requested state. Leaving here also keeps a repeated tick from adding a second
    // copy of the weekday.
    if (checked == m_dows.contains(dow))
        return;
    if (checked) {
        m_dows.append(dow);
        // Ticking 3 in {1, 5} first gives {1, 5, 3}; the sort restores {1, 3, 5}.
        std::sort(m_dows.begin(), m_dows.end());
    } else {
        // Removing one match is enough because the list holds no duplicates.
        m_dows.removeOne(dow);
    }
}

QString CreatingPeriodDaysOfWeek::toString() const {
    return QStringLiteral("CreatingPeriodDaysOfWeek{dows: %1}")
        .arg(StringX::bracketed(m_dows, [](int dow) { return QString::number(dow); }));
}

QString CreatingPeriodSeveralInOneWeek::toString() const {
    return QStringLiteral("CreatingPeriodSeveralInOneWeek{times: %1}").arg(m_times);
}

QString SeveralInDaysArgs::toString() const {
    return QStringLiteral("SeveralInDaysArgs{days: %1, times: %2}").arg(m_days).arg(m_times);
}

QString CreatingPeriodSeveralInDays::toString() const {
    return QStringLiteral("CreatingPeriodSeveralInDays{args: %1}").arg(m_args.toString());
}

CreatingPeriod CreatingPeriod::fromHabitPeriod(const HabitPeriod& period) {
    // The stored numbers are copied without a limit check: once in 60 days opens as
    // CreatingPeriodOnceInDays(60), which isValid then refuses because 60 is above maxDays.
    return period.map(
        [](const HabitPeriodSeveralInDays& p) -> CreatingPeriod {
            // A week is tested before "once in days", so 1 time in 7 days stays a weekly habit.
            if (p.times() == 1 && p.days() == 1)
                return CreatingPeriodDaily();
            if (p.days() == 7)
                return CreatingPeriodSeveralInOneWeek(p.times());
            // Reached only when days is not 7 and the pair is not 1 in 1, so once in 3 days lands
            // here with 3.
            if (p.times() == 1)
                return CreatingPeriodOnceInDays(p.days());
            if (p.days() == 1)
                return CreatingPeriodSeveralInOneDay(p.times());
            // What is left has neither number equal to 1 and is not a week, such as 2 times in 5
            // days.
            return CreatingPeriodSeveralInDays(SeveralInDaysArgs(p.days(), p.times()));
        },
        [](const HabitPeriodDaysOfWeek& p) -> CreatingPeriod {
            return CreatingPeriodDaysOfWeek(p.dows());
        },
        [](const HabitPeriodMonths&) -> CreatingPeriod { return CreatingPeriodOneMonth(); },
        [](const HabitPeriodNothing&) -> CreatingPeriod { return CreatingPeriodNothing(); });
}

// Kinds with nothing to type borrow the wording of the stored period they produce. The others get
// a general phrase, since the numbers typed so far are not part of the selector entry.
QString CreatingPeriod::title(const AppLocalizations& l10n) const {
    return map(
        [&](const CreatingPeriodDaily&) {
            return HabitPeriod(HabitPeriodSeveralInDays(1, 1)).formattedText(l10n);
        },
        [&](const CreatingPeriodOnceInDays&) {
            return literal(l10n, QStringLiteral("Once every few days"),
                           QStringLiteral("Раз в несколько дней"));
        },
        [&](const CreatingPeriodSeveralInOneDay&) {
            return literal(l10n, QStringLiteral("Several times a day"),
                           QStringLiteral("Несколько раз в день"));
        },
        [&](const CreatingPeriodDaysOfWeek&) {
            return literal(l10n, QStringLiteral("By days of the week"),
                           QStringLiteral("По дням недели"));
        },
        [&](const CreatingPeriodSeveralInOneWeek&) {
            return literal(l10n, QStringLiteral("Several times a week"),
                           QStringLiteral("Несколько раз в неделю"));
        },
        [&](const CreatingPeriodOneMonth&) {
            return HabitPeriod(HabitPeriodMonths(1)).formattedText(l10n);
        },
        [&](const CreatingPeriodNothing&) {
            return HabitPeriod(HabitPeriodNothing()).formattedText(l10n);
        },
        [&](const CreatingPeriodSeveralInDays&) {
            return literal(l10n, QStringLiteral("Another"), QStringLiteral("Другое"));
        });
}

bool CreatingPeriod::isValid() const {
    using namespace CreatingPeriodLimits;
    // Handlers are matched to kinds by position, not by type name, so they must follow the order
    // of Variant. The limits are inclusive: 42 days pass and 43 do not, and the 0 of an untouched
    // number field fails.
    return map([](const CreatingPeriodDaily&) { return true; },
               [](const CreatingPeriodOnceInDays& p) { return isValidDays(p.days()); },
               [](const CreatingPeriodSeveralInOneDay& p) { return isValidTimes(p.times()); },
               [](const CreatingPeriodDaysOfWeek& p) { return !p.isEmpty(); },
               [](const CreatingPeriodSeveralInOneWeek& p) { return isValidTimes(p.times()); },
               [](const CreatingPeriodOneMonth&) { return true; },
               [](const CreatingPeriodNothing&) { return true; },
               [](const CreatingPeriodSeveralInDays& p) {
                   return isValidDays(p.args().days()) && isValidTimes(p.args().times());
               });
}

std::optional<HabitPeriod> CreatingPeriod::createPeriod() const {
    // A period of 0 days or times would break the step arithmetic of every habit view.
    if (!isValid())
        return std::nullopt;
    // The result type of map comes from the first handler, so each lambda names HabitPeriod to
    // convert its own kind to that common type. Going back through fromHabitPeriod may pick
    // another kind: CreatingPeriodOnceInDays(7) is stored as 1 time in 7 days and reopens as
    // CreatingPeriodSeveralInOneWeek(1).
    return map(
        [](const CreatingPeriodDaily&) -> HabitPeriod { return HabitPeriodSeveralInDays(1, 1); },
        [](const CreatingPeriodOnceInDays& p) -> HabitPeriod {
            return HabitPeriodSeveralInDays(p.days(), 1);
        },
        [](const CreatingPeriodSeveralInOneDay& p) -> HabitPeriod {
            return HabitPeriodSeveralInDays(1, p.times());
        },
        [](const CreatingPeriodDaysOfWeek& p) -> HabitPeriod {
            return HabitPeriodDaysOfWeek(p.dows());
        },
        [](const CreatingPeriodSeveralInOneWeek& p) -> HabitPeriod {
            // Days come first and times second, so 3 times a week becomes (7, 3).
            return HabitPeriodSeveralInDays(7, p.times());
        },
        [](const CreatingPeriodOneMonth&) -> HabitPeriod { return HabitPeriodMonths(1); },
        [](const CreatingPeriodNothing&) -> HabitPeriod { return HabitPeriodNothing(); },
        [](const CreatingPeriodSeveralInDays& p) -> HabitPeriod {
            return HabitPeriodSeveralInDays(p.args().days(), p.args().times());
        });
}

bool CreatingPeriod::isStartDateFieldVisible() const {
    // Without a calendar there is no first day to choose.
    return !is<CreatingPeriodNothing>();
}

bool CreatingPeriod::canShowSelectStartDate() const {
    // With no weekday ticked the picker would offer no selectable day at all.
    if (const auto* p = as<CreatingPeriodDaysOfWeek>())
        return !p->isEmpty();
    return true;
}

// Only the weekday kind restricts the date; with nothing ticked it refuses every date, which
// agrees with canShowSelectStartDate.
bool CreatingPeriod::isStartDateAllowed(const GDate& date) const {
    if (const auto* p = as<CreatingPeriodDaysOfWeek>())
        return p->contains(date.dayOfWeek());
    return true;
}

QString CreatingPeriod::toString() const {
    // The generic lambda compiles for every alternative, so a new kind must have its own toString.
    return std::visit([](const auto& kind) { return kind.toString(); }, m_value);
}

CreatingPeriods createDefaultCreatingPeriods() {
    // The order must repeat that of Variant, because a kind's index doubles as its slot and the
    // array type does not check it. Five of these entries start out invalid, with zeros or no
    // weekdays; daily, monthly and no calendar can be saved at once.
    return {CreatingPeriodDaily(),
            CreatingPeriodOnceInDays(),
            CreatingPeriodSeveralInOneDay(),
            CreatingPeriodDaysOfWeek(),
            CreatingPeriodSeveralInOneWeek(),
            CreatingPeriodOneMonth(),
            CreatingPeriodNothing(),
            CreatingPeriodSeveralInDays()};
}

QDebug operator<<(QDebug debug, const CreatingPeriod& period) {
    // Restores the caller's stream settings on return, so noquote and nospace affect this one
    // value only.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << period.toString();
    return debug;
}
