/*
 * Builds the preview habits from a fixed table of samples holding texts in English and Russian.
 * demoHabits walks the table that samples returns, and toHabit turns each entry into a Habit by
 * picking the texts for the locale, counting the start date back from today and taking the next
 * id. The id counter is the only state kept between calls; the table itself is rebuilt each time.
 */
#include "demohabits.h"

#include <QHash>
#include <optional>

namespace {

// Ids of samples count down from -1 for the whole run, so two previews never share an id.
qint64 nextId = -1;

using Texts = QHash<QString, QString>;

// One sample with its texts per locale code.
struct DemoHabit {
    // samples() fills these fields by position, so their order is part of the table's format.
    // Swapping two neighbours of the same type, such as stepsCount and gradientIndex, would still
    // compile and exchange their values.
    Texts names;
    Texts motivations;
    int daysBeforeToday;
    QList<int> progress;
    double maxProgressFraction;
    HabitPeriod period;
    QList<HabitReminder> reminders;
    Texts letters;
    int stepsCount;
    int gradientIndex;

    Habit toHabit(const QString& locale) const {
        // Callers pass the catalogue's code, "en" or "ru"; anything else reads as English rather
        // than showing a card without a name.
        auto text = [&locale](const Texts& texts) -> std::optional<QString> {
            if (texts.contains(locale))
                return texts.value(locale);
            if (texts.contains(QStringLiteral("en")))
                return texts.value(QStringLiteral("en"));
            // The name and the letters turn this into an empty string, while a motivation stays
            // absent.
            return std::nullopt;
        };
        const auto motivation = motivations.isEmpty() ? std::nullopt : text(motivations);
        // The id is taken and then lowered, so the first call of demoHabits hands out -1 to -7 and
        // the second -8 to -14.
        return Habit(HabitFields{
            .id = nextId--,
            .name = text(names).value_or(QString()),
            .motivation = motivation,
            .penalty = std::nullopt,
            .start = GDate::today().subtractDays(daysBeforeToday),
            .progress = progress,
            .maxProgressFraction = maxProgressFraction,
            .period = period,
            .stepsCount = stepsCount,
            .gradientIndex = gradientIndex,
            .reminders = reminders,
            .letters = text(letters).value_or(QString()),
        });
    }
};

Texts both(const QString& en, const QString& ru) {
    return {{QStringLiteral("en"), en}, {QStringLiteral("ru"), ru}};
}

// Shared by the five samples that have no letters of their own.
Texts topwork() {
    return both(QStringLiteral("TOPWORK"), QStringLiteral("ЧЕМПИОН"));
}

// The parentheses in QList<int>(11, 1) matter: they make eleven ones, where braces would make the
// two numbers 11 and 1. Eleven entries with a start 10 days back give one entry a day, today
// included; the meditation sample does the same with 21 and 20. Reminder ids run from 1 to 7
// across the whole table and, unlike habit ids, are the same on each call. Every letters text has
// seven characters, and each stepsCount is a multiple of seven.
QList<DemoHabit> samples() {
    const HabitPeriod daily = HabitPeriodSeveralInDays(1, 1);
    return {
        {both(QStringLiteral("Do sports in the morning"), QStringLiteral("Делать зарядку")),
         {},
         10,
         QList<int>(11, 1),
         0.845,
         daily,
         {HabitReminderDaily(1, Time(7, 30))},
         topwork(),
         21,
         0},
        {both(QStringLiteral("Wash dishes after eating"), QStringLiteral("Мыть посуду")),
         both(QStringLiteral("Go to cinema"), QStringLiteral("Поход в кино")),
         10,
         {4, 3, 4, 4, 2, 4, 4, 1, 4, 4, 2},
         0.42,
         HabitPeriodSeveralInDays(1, 4),
         {HabitReminderDaily(2, Time(8, 10)), HabitReminderDaily(3, Time(12, 30)),
          HabitReminderDaily(4, Time(17, 0)), HabitReminderDaily(5, Time(21, 15))},
         both(QStringLiteral("CLEARED"), QStringLiteral("ЗДОРОВО")),
         28,
         1},
        {both(QStringLiteral("Clean up a room"), QStringLiteral("Убираться в комнате")),
         {},
         57,
         {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1},
         0.728,
         HabitPeriodSeveralInDays(5, 1),
         {HabitReminderAtDayOfPeriod(6, 0, Time(19, 18)),
          HabitReminderAtDayOfPeriod(7, 3, Time(17, 30))},
         both(QStringLiteral("AWESOME"), QStringLiteral("ЧИСТОТА")),
         14,
         3},
        {both(QStringLiteral("Meditation"), QStringLiteral("Медитация")),
         both(QStringLiteral("Big cake"), QStringLiteral("Большое пирожное")),
         20,
         QList<int>(21, 1),
         0.142,
         daily,
         {},
         topwork(),
         21,
         18},
        {both(QStringLiteral("Read the book"), QStringLiteral("Читать книжку")),
         {},
         12,
         {1, 1, 0, 1, 1, 1},
         0.331,
         HabitPeriodDaysOfWeek({1, 3, 6, 7}),
         {},
         topwork(),
         35,
         16},
        {both(QStringLiteral("HabitPeriodNothing"), QStringLiteral("HabitPeriodNothing")),
         {},
         12,
         QList<int>(6, 1),
         0.331,
         HabitPeriodNothing(),
         {},
         topwork(),
         21,
         16},
        {both(QStringLiteral("HabitPeriodMonths(1)"), QStringLiteral("HabitPeriodMonths(1)")),
         {},
         12,
         {1},
         0.331,
         HabitPeriodMonths(1),
         {},
         topwork(),
         21,
         16},
    };
}

} // namespace

// The result keeps the table's order, so the ids fall from the first habit to the last.
QList<Habit> demoHabits(const QString& locale) {
    QList<Habit> result;
    for (const DemoHabit& sample : samples())
        result.append(sample.toHabit(locale));
    return result;
}
