/*
 * Derives the texts, colours and numbers of a habit card from a habit and its optional previous
 * version, and signals when they must be read again. A changed habit, a new day and a new language
 * all end in update(), which builds a fresh Facts, compares it with the stored one and then redoes
 * the progress text. The animation value skips that work and touches the progress text alone, so
 * its frames stay cheap.
 */
#include "habitcardstate.h"

#include "appcontext.h"
#include "components/dailyticker.h"
#include "habitcardfacts.h"
#include "shell/l10nbridge.h"

namespace {
// Only an exact Habit counts: a null or any other type gives nullopt, with no conversion tried.
std::optional<Habit> habitOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Habit>())
        return value.value<Habit>();
    return std::nullopt;
}
} // namespace

HabitCardState::HabitCardState(L10nBridge* l10n, QObject* parent)
    : QObject(parent)
    , m_ticker(new DailyTicker(this)) {
    connect(m_ticker, &DailyTicker::momentChanged, this, &HabitCardState::refresh);
    setL10n(l10n);
    // Needed even after setL10n(), which refreshes nothing when the bridge is null.
    update(true);
}

void HabitCardState::componentComplete() {
    if (!m_l10n)
        if (AppContext* context = AppContext::of(this))
            setL10n(context->l10n());
}

void HabitCardState::setL10n(L10nBridge* l10n) {
    if (m_l10n)
        disconnect(m_l10n, nullptr, this, nullptr);
    m_l10n = l10n;
    if (m_l10n) {
        connect(m_l10n, &L10nBridge::changed, this, &HabitCardState::refresh);
        refresh();
    }
}

QVariant HabitCardState::prevHabitValue() const {
    return m_prevHabit ? QVariant::fromValue(*m_prevHabit) : QVariant();
}

void HabitCardState::setHabit(const QVariant& habit) {
    // A null habit becomes a default Habit here, while a null previous version stays absent.
    Habit next = habitOf(habit).value_or(Habit());
    if (next == m_habit)
        return;
    m_habit = std::move(next);
    Q_EMIT inputChanged();
    // Forced, because getters such as name() and habitId() read m_habit directly: a rename may
    // leave Facts equal and would then go unsignalled.
    update(true);
}

void HabitCardState::setPrevHabit(const QVariant& prevHabit) {
    std::optional<Habit> next = habitOf(prevHabit);
    if (next == m_prevHabit)
        return;
    m_prevHabit = std::move(next);
    Q_EMIT inputChanged();
    update(true);
}

void HabitCardState::setShowAllDates(bool showAllDates) {
    if (showAllDates == m_showAllDates)
        return;
    m_showAllDates = showAllDates;
    Q_EMIT inputChanged();
    // The flag is not part of Facts; step cells read it from the card when this signal makes them
    // rebuild.
    Q_EMIT stepsChanged();
}

void HabitCardState::setListAnimation(qreal listAnimation) {
    if (listAnimation == m_listAnimation)
        return;
    m_listAnimation = listAnimation;
    Q_EMIT inputChanged();
    updateProgressText();
}

void HabitCardState::refresh() {
    update(false);
}

void HabitCardState::update(bool inputsChanged) {
    const AppLocalizations& l10n = catalogueOf(m_l10n);
    const Habit& h = m_habit;
    // Without a previous version nothing moves: the "before" facts are the current ones.
    const Habit& before = m_prevHabit ? *m_prevHabit : h;
    Facts f;
    f.startColor = HabitCardFacts::startColor(h.gradientIndex());
    f.wasArchived = before.archived();
    f.finished = h.isFinished();
    f.wasFinished = before.isFinished();
    f.canReset = h.canReset();
    f.couldReset = before.canReset();
    f.startDateText = HabitCardFacts::startDateText(h, l10n);
    f.periodText = HabitCardFacts::periodString(h, l10n);
    f.motivationText = h.motivation() ? l10n.motivationIs(*h.motivation()) : QString();
    f.rowCount = HabitCardFacts::rowCount(h);
    f.currentRow = HabitCardFacts::currentRow(h);
    f.todayStep = h.todayStep();
    f.stepCount = h.stepsCount();
    f.progressFrom = before.openFraction();
    f.progressTo = h.openFraction();
    f.gradientColors = HabitCardFacts::gradientColors(h.gradientIndex());
    f.animatedColors = HabitCardFacts::gradientList(h.gradientIndex());
    f.formedText = HabitCardFacts::formedText(l10n);
    f.showAllDatesText = HabitCardFacts::showAllDatesText(l10n);
    f.backgroundHintText = HabitCardFacts::backgroundHintText(l10n);

    // A new day or language that changes nothing shown costs no binding a second look.
    const bool factsDiffer = !(f == m_facts);
    // Stored before the signals, so that slots reading the getters see the new values.
    m_facts = std::move(f);
    if (inputsChanged || factsDiffer) {
        Q_EMIT factsChanged();
        Q_EMIT stepsChanged();
    }
    // Runs even when the facts are equal, since the wording can change with the language. It must
    // follow the store, as it reads progressFrom and progressTo from m_facts.
    updateProgressText();
}

void HabitCardState::updateProgressText() {
    const double shown = HabitCardFacts::shownFraction(m_facts.progressFrom, m_facts.progressTo,
                                                       m_listAnimation);
    QString text =
        HabitCardFacts::progressText(shown, m_habit.maxProgressFraction(), catalogueOf(m_l10n));
    if (text == m_progressText)
        return;
    m_progressText = std::move(text);
    Q_EMIT progressTextChanged();
}
