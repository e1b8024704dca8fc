/*
 * Works out the texts, colours, dates and rows of a habit card as plain functions of a habit, a
 * gradient index or numbers. Nothing is kept between calls except the easing curve, which is built
 * once. Several functions build on each other: step dates use the period's pattern, the screen
 * reader's name uses the step date, and the current row uses the clamping of rowOf().
 */
#include "habitcardfacts.h"

#include "entity/gradients.h"
#include "l10n/applocalizations.h"
#include "utils/valueutils.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>

namespace HabitCardFacts {

namespace {
// Every catalogue other than the Russian one gets the English text. The literals are read as
// UTF-8, which the Russian ones need.
QString pick(const AppLocalizations& l10n, const char* english, const char* russian) {
    return l10n.isRussian() ? QString::fromUtf8(russian) : QString::fromUtf8(english);
}

QString bold(const QString& text) {
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}
} // namespace

// The count is added only to a several-in-days period with more than one item. Three times in 7
// days with one done adds " (current week: 1 of 3)"; a length other than 1 or 7 days says "current
// step".
QString periodString(const Habit& habit, const AppLocalizations& l10n) {
    const HabitPeriod& period = habit.period();
    QString text = period.formattedText(l10n);
    const auto* several = period.as<HabitPeriodSeveralInDays>();
    if (!several || several->times() <= 1)
        return text;
    const QString note =
        several->days() == 1
            ? pick(l10n, "today: ", "сегодня: ")
            : (several->days() == 7 ? pick(l10n, "current week: ", "текущая неделя: ")
                                    : pick(l10n, "current step: ", "текущий шаг: "));
    const int done = ProgressX::openItemsInStep(habit, habit.todayStep());
    return text + QStringLiteral(" (") + note + QString::number(done) + pick(l10n, " of ", " из ") +
           QString::number(several->times()) + QLatin1Char(')');
}

QString progressText(double fraction, double maxFraction, const AppLocalizations& l10n) {
    // The maximum is left out when it equals the current fraction, so a habit at its best shows
    // one number.
    QString text = pick(l10n, "Open ", "Открыто ") + bold(progressToPercents(fraction));
    if (maxFraction > fraction)
        text += QStringLiteral(" (") + pick(l10n, "max", "макс.") + QLatin1Char(' ') +
                bold(progressToPercents(maxFraction)) + QLatin1Char(')');
    return text;
}

QString startDateText(const Habit& habit, const AppLocalizations& l10n) {
    return l10n.startDate() + QStringLiteral(": ") +
           habit.start().toCustomOrPrettyFormattedString(l10n);
}

QString formedText(const AppLocalizations& l10n) {
    return pick(l10n, "Habit formed", "Привычка сформирована");
}

QString showAllDatesText(const AppLocalizations& l10n) {
    return pick(l10n, "Show all dates", "Показывать все даты");
}

QString backgroundHintText(const AppLocalizations& l10n) {
    return pick(l10n, "Background animation can be disabled in settings",
                "Анимацию фона можно отключить в настройках");
}

QList<QColor> gradientColors(int gradientIndex) {
    QList<QColor> colors;
    for (const quint32 argb : gradientColorList(gradientIndex))
        colors.append(QColor::fromRgba(argb));
    return colors;
}

// Lists of three or more colours pass unchanged. Two different colours A and B become A, B, A, and
// one colour, or two equal ones, becomes A, lighter A, A. The added lists end on the colour they
// began with.
QList<QColor> gradientList(int gradientIndex) {
    QList<QColor> colors = gradientColors(gradientIndex);
    if (colors.size() > 2)
        return colors;
    const QColor first = colors.value(0);
    if (colors.size() == 2 && colors[0] != colors[1])
        return {first, colors[1], first};
    // A plain colour gets a lighter band, or nothing would move.
    const QColor hsl = first.toHsl();
    // A lightness of 0.5 becomes 0.65, while 0.8 would give 1.04 and is capped at 1, the most
    // fromHslF() accepts. Greys have a hue of -1, which it takes as well.
    const QColor lighter =
        QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(),
                         std::min<float>(1.0f, hsl.lightnessF() * 1.3f), hsl.alphaF());
    return {first, lighter.toRgb(), first};
}

QColor startColor(int gradientIndex) {
    // The leading `::` is needed: a plain startColor would name this very function and not the
    // global one.
    return QColor::fromRgba(::startColor(gradientIndex));
}

// One case for each kind of period. The empty pattern doubles as the sign that the habit has no
// dates, which stepDateText() tests.
QString dateFormat(const HabitPeriod& period) {
    return period.map([](const HabitPeriodSeveralInDays&) { return QStringLiteral("dd.MM"); },
                      [](const HabitPeriodDaysOfWeek&) { return QStringLiteral("dd.MM"); },
                      [](const HabitPeriodMonths&) { return QStringLiteral("MM.yyyy"); },
                      [](const HabitPeriodNothing&) { return QString(); });
}

// The step is not checked against the habit here; stepAccessibleName() does so before it calls.
QString stepDateText(const Habit& habit, int step) {
    const QString format = dateFormat(habit.period());
    if (format.isEmpty())
        return {};
    return habit.stepStart(step).toQDate().toString(format);
}

int rowCount(const Habit& habit) {
    // Rounds up, so that a partly filled row counts: 7 steps give (7 + 6) / 7 = 1 row, 8 give 2,
    // and none give 0.
    return (std::max(habit.stepsCount(), 0) + stepsPerRow - 1) / stepsPerRow;
}

int rowOf(const Habit& habit, int step) {
    // With 10 steps, step 12 is pulled back to 9 and lands in row 1, and step -3 in row 0. The
    // inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // forbids; a habit without steps thus yields row 0 although rowCount() is 0.
    return std::clamp(step, 0, std::max(habit.stepsCount() - 1, 0)) / stepsPerRow;
}

int currentRow(const Habit& habit) {
    return rowOf(habit, habit.todayStep());
}

qreal easeInOut(qreal t) {
    // Built on the first call and reused, as this runs for each frame of an animation.
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve.valueForProgress(std::clamp<qreal>(t, 0.0, 1.0));
}

double shownFraction(double from, double to, qreal listAnimation) {
    // The ends are exact, so that a finished habit reads "100 %" and not 99.9.
    if (from == to || listAnimation >= 1)
        return to;
    if (listAnimation <= 0)
        return from;
    // Halfway the curve is at 0.5, so going from 0.2 to 0.6 shows 0.4 there.
    return from + (to - from) * easeInOut(listAnimation);
}

// Steps count from 0 in code and from 1 in speech, so step 4 is read as "Step 5".
QString stepAccessibleName(const Habit& habit, int step, int openedItems, int itemsPerStep,
                           bool russian) {
    QString text =
        (russian ? QStringLiteral("Шаг ") : QStringLiteral("Step ")) + QString::number(step + 1);
    // A step outside the habit has no date to tell, so the name goes on without one.
    const QString date =
        step >= 0 && step < habit.stepsCount() ? stepDateText(habit, step) : QString();
    if (!date.isEmpty())
        text += QStringLiteral(", ") + date;
    // A negative count is read as 0 and the total as at least 1, so the phrase never says "of 0".
    text += QStringLiteral(", ") + QString::number(qMax(0, openedItems)) +
            (russian ? QStringLiteral(" из ") : QStringLiteral(" of ")) +
            QString::number(qMax(1, itemsPerStep)) +
            (russian ? QStringLiteral(" выполнено") : QStringLiteral(" done"));
    return text;
}

} // namespace HabitCardFacts
