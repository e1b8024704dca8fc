#include "habitcards.h"

#include "appcontext.h"
#include "dayshape.h"
#include "habitcardfacts.h"
#include "shell/l10nbridge.h"

namespace {
std::optional<Habit> habitOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Habit>())
        return value.value<Habit>();
    return std::nullopt;
}

// The store, or none where no start-up has run (tests of single components).
std::shared_ptr<Repo> repo() {
    AppContext* context = AppContext::instance();
    return context && context->di() ? context->di()->repo() : nullptr;
}
} // namespace

HabitCards* HabitCards::create(QQmlEngine* engine, QJSEngine*) {
    if (engine && !engine->imageProvider(DayShape::providerId))
        engine->addImageProvider(DayShape::providerId, new DayShape::ImageProvider);
    return new HabitCards;
}

QString HabitCards::periodString(const Habit& habit) const {
    return HabitCardFacts::periodString(habit, L10nBridge::current());
}

QString HabitCards::progressText(double fraction, double maxFraction) const {
    return HabitCardFacts::progressText(fraction, maxFraction, L10nBridge::current());
}

QString HabitCards::startDateText(const Habit& habit) const {
    return HabitCardFacts::startDateText(habit, L10nBridge::current());
}

QList<QColor> HabitCards::gradientList(const Habit& habit) const {
    return HabitCardFacts::gradientList(habit.gradientIndex());
}

QColor HabitCards::startColor(const Habit& habit) const {
    return HabitCardFacts::startColor(habit.gradientIndex());
}

QString HabitCards::dateFormat(const Habit& habit) const {
    return HabitCardFacts::dateFormat(habit.period());
}

QString HabitCards::stepDateText(const Habit& habit, int step) const {
    return HabitCardFacts::stepDateText(habit, step);
}

int HabitCards::rowCount(const Habit& habit) const {
    return HabitCardFacts::rowCount(habit);
}

int HabitCards::rowOf(const Habit& habit, int step) const {
    return HabitCardFacts::rowOf(habit, step);
}

int HabitCards::currentRow(const Habit& habit) const {
    return HabitCardFacts::currentRow(habit);
}

StepFacts HabitCards::stepCell(const Habit& habit, int step, const QVariant& prevHabit,
                               bool showAllDates) const {
    return StepFacts::of(habit, habitOf(prevHabit), step, showAllDates);
}

QVariant HabitCards::reset(const Habit& habit) const {
    return QVariant::fromValue(habit.reset());
}

QVariant HabitCards::archived(const Habit& habit) const {
    return QVariant::fromValue(habit.makeArchived());
}

QVariant HabitCards::unarchived(const Habit& habit) const {
    return QVariant::fromValue(habit.makeActive());
}

QVariant HabitCards::stepClicked(const Habit& habit, int step) const {
    return QVariant::fromValue(habit.onStepClicked(step));
}

QString HabitCards::dayShapeSource(bool marked, const QColor& borderColor, const QColor& ringColor,
                                   qreal devicePixelRatio) const {
    return DayShape::source(marked ? DayShape::markedBorderWidth : DayShape::borderWidth,
                            borderColor, marked ? std::optional<QColor>(ringColor) : std::nullopt,
                            devicePixelRatio);
}

bool HabitCards::backgroundHintShown() const {
    if (!m_backgroundHintShown) {
        const auto store = repo();
        m_backgroundHintShown = store ? store->tooltipHabitBackgroundAnimationShown().get() : false;
    }
    return *m_backgroundHintShown;
}

void HabitCards::setBackgroundHintShown(bool shown) {
    if (shown == backgroundHintShown())
        return;
    m_backgroundHintShown = shown;
    if (const auto store = repo())
        store->tooltipHabitBackgroundAnimationShown().set(shown);
    Q_EMIT backgroundHintShownChanged();
}
