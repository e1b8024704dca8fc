/*
 * Answers a card's questions from QML by passing them on to the habit rules, to the habit itself
 * and to the cell frame images, adding the catalogue that the text rules need. The calls keep no
 * state about a habit: each takes the habit it is about and gives back a fresh value. The one
 * thing remembered is the background hint flag, read from the store on first use and written
 * through when it changes.
 */
#include "habitcards.h"

#include "appcontext.h"
#include "dayshape.h"
#include "habitcardfacts.h"
#include "shell/l10nbridge.h"

namespace {
// Only an exact Habit counts. Without the type check, value() would turn a null or a foreign type
// into a default Habit, and stepCell() would compare the step with a previous habit that never
// existed.
std::optional<Habit> habitOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Habit>())
        return value.value<Habit>();
    return std::nullopt;
}
} // namespace

HabitCards::HabitCards(L10nBridge* l10n, std::shared_ptr<Repo> repo)
    : m_l10n(l10n)
    , m_repo(std::move(repo)) {}

HabitCards* HabitCards::create(QQmlEngine* engine, QJSEngine*) {
    // The engine owns the provider it is given. One already registered under this id is kept.
    if (engine && !engine->imageProvider(DayShape::providerId))
        engine->addImageProvider(DayShape::providerId, new DayShape::ImageProvider);
    AppContext* context = AppContext::of(engine);
    // Either argument may be null. Without a store the hint flag lives only in this object.
    return new HabitCards(context ? context->l10n() : nullptr,
                          context && context->di() ? context->di()->repo() : nullptr);
}

const AppLocalizations& HabitCards::l10n() const {
    return catalogueOf(m_l10n);
}

QString HabitCards::periodString(const Habit& habit) const {
    return HabitCardFacts::periodString(habit, l10n());
}

QString HabitCards::progressText(double fraction, double maxFraction) const {
    return HabitCardFacts::progressText(fraction, maxFraction, l10n());
}

QString HabitCards::startDateText(const Habit& habit) const {
    return HabitCardFacts::startDateText(habit, l10n());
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

// The habit comes in const, so this and the three calls below hand the change back as a new value;
// nothing is stored here.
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
    // An unmarked cell has no ring, so its ringColor is ignored and cannot affect the image
    // source.
    return DayShape::source(marked ? DayShape::markedBorderWidth : DayShape::borderWidth,
                            borderColor, marked ? std::optional<QColor>(ringColor) : std::nullopt,
                            devicePixelRatio);
}

bool HabitCards::backgroundHintShown() const {
    // An empty optional means not read yet, which differs from a stored false. Without a store the
    // answer is false.
    if (!m_backgroundHintShown) {
        m_backgroundHintShown =
            m_repo ? m_repo->tooltipHabitBackgroundAnimationShown().get() : false;
    }
    return *m_backgroundHintShown;
}

void HabitCards::setBackgroundHintShown(bool shown) {
    // Asking through the getter loads the stored value first, so setting true over a stored true
    // neither writes nor signals.
    if (shown == backgroundHintShown())
        return;
    m_backgroundHintShown = shown;
    if (m_repo)
        m_repo->tooltipHabitBackgroundAnimationShown().set(shown);
    Q_EMIT backgroundHintShownChanged();
}
