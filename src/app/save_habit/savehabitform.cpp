/*
 * Runs the habit editor around one optional CreatingHabit, which build() makes from the arguments
 * and callbacks set before it. Until then the getters give empty or default values, and edits and
 * flows do nothing. Field setters compare with the current value and, when it differs, change the
 * model and emit changed(). Saving, planning and going back either finish at once or ask() a
 * question, and answer() carries the flow on from there. While a question is pending no other flow
 * starts; once finished, the form takes no more edits.
 */
#include "savehabitform.h"

#include "appcontext.h"
#include "entity/futurehabit.h"
#include "formtext.h"
#include "l10n/applocalizations.h"
#include "l10nbridge.h"
#include "save_habit/savehabitcallbacks.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"
#include "utils/listx.h"
#include "utils/stringx.h"

#include <QPointer>

namespace {

// A prefilled text may come from outside (a link); it is held to what the fields take.
std::optional<QString> withoutControls(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return FormText::withoutControls(*text);
}

// The type is checked because an empty QVariant also converts to false: without the check, a
// dismissed dialog would count as the negative button.
bool isAnswer(const QVariant& answer, bool expected) {
    return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool() == expected;
}

} // namespace

SaveHabitForm::SaveHabitForm(QObject* parent)
    : QObject(parent) {}

// A catalogue or callbacks set earlier win over the engine's. If build() has already run, the call
// at the end changes nothing.
void SaveHabitForm::componentComplete() {
    if (AppContext* context = AppContext::of(this)) {
        if (!m_l10n)
            setL10n(context->l10n());
        if (!m_callbacks)
            m_callbacks = context->shared().saveHabitCallbacks;
    }
    build();
}

void SaveHabitForm::setL10n(L10nBridge* l10n) {
    // The previous catalogue must be disconnected, or its language changes would still refresh
    // this form.
    if (m_l10n)
        disconnect(m_l10n, nullptr, this, nullptr);
    m_l10n = l10n;
    // Titles, hints and the start-date text are in the catalogue's language.
    if (m_l10n)
        connect(m_l10n, &L10nBridge::changed, this, &SaveHabitForm::changed);
    Q_EMIT changed();
}

SaveHabitForm::~SaveHabitForm() = default;

// Only stores them. A form whose build() found no callbacks stays unbuilt until build() is called
// again.
void SaveHabitForm::setCallbacks(std::shared_ptr<SaveHabitCallbacks> callbacks) {
    m_callbacks = std::move(callbacks);
}

void SaveHabitForm::setArguments(const SaveHabitArgs& arguments) {
    // Until the form is built the arguments may be replaced freely; afterwards a new value would
    // disagree with the model made from the old one.
    if (m_form) {
        LogUtil::d(
            QStringLiteral("SaveHabitForm: the arguments are read once; later ones are ignored"));
        return;
    }
    m_arguments = arguments;
    Q_EMIT argumentsChanged();
}

void SaveHabitForm::build() {
    if (m_form)
        return;
    if (!m_callbacks) {
        LogUtil::d(QStringLiteral("SaveHabitForm: no callbacks, the form is not built"));
        return;
    }
    m_form = CreatingHabit::fromHabit(*m_callbacks, m_arguments.habit, l10n().localeName(),
                                      withoutControls(m_arguments.newHabitMotivation),
                                      withoutControls(m_arguments.newHabitName));
    // A hidden phrase is not the user's word, so the field starts empty then. Copying it would
    // make the phrase come back as typed text once hiding is turned off.
    m_lettersFieldText = m_form->isLettersHidden() ? QString() : m_form->letters();
    Q_EMIT changed();
}

const AppLocalizations& SaveHabitForm::l10n() const {
    return catalogueOf(m_l10n);
}

// Emits changed() even if `apply` left the model as it was, so callers first check that the value
// differs. That also keeps a two-way binding from writing the same value round and round.
template <typename Edit> void SaveHabitForm::edit(Edit&& apply) {
    if (!m_form || m_finished)
        return;
    apply(*m_form);
    Q_EMIT changed();
}

QString SaveHabitForm::title() const {
    return isEditMode() ? l10n().editHabit() : l10n().newHabit();
}

void SaveHabitForm::setName(const QString& text) {
    // Cleaned before comparing: "Run" followed by a tab equals a stored "Run" and causes no edit.
    const QString name = FormText::withoutControls(text);
    if (name != this->name())
        edit([&](CreatingHabit& form) { form.setName(name); });
}

void SaveHabitForm::setMotivation(const QString& text) {
    const QString motivation = FormText::withoutControls(text);
    if (motivation != this->motivation())
        edit([&](CreatingHabit& form) { form.setMotivation(motivation); });
}

void SaveHabitForm::setPenalty(const QString& text) {
    const QString penalty = FormText::withoutControls(text);
    if (penalty != this->penalty())
        edit([&](CreatingHabit& form) { form.setPenalty(penalty); });
}

void SaveHabitForm::setPeriodTypeIndex(int index) {
    if (index != periodTypeIndex())
        edit([&](CreatingHabit& form) { form.setCreatingPeriodTypeIndex(index); });
}

QStringList SaveHabitForm::periodTitles() const {
    QStringList titles;
    // Before the form is built the default kinds stand in, so the selector has titles from the
    // start.
    const CreatingPeriods kinds =
        m_form ? m_form->creatingPeriodTypes() : createDefaultCreatingPeriods();
    for (const CreatingPeriod& kind : kinds)
        titles.append(kind.title(l10n()));
    return titles;
}

// The kind is found by its type, not by the selected index, so its value can be read and set while
// another kind is selected. The other per-kind accessors below work the same way.
int SaveHabitForm::onceInDaysDays() const {
    return m_form ? m_form->creatingPeriod<CreatingPeriodOnceInDays>().days() : 0;
}

void SaveHabitForm::setOnceInDaysDays(int days) {
    if (days != onceInDaysDays())
        edit([&](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodOnceInDays>().setDays(days);
        });
}

int SaveHabitForm::severalInOneDayTimes() const {
    return m_form ? m_form->creatingPeriod<CreatingPeriodSeveralInOneDay>().times() : 0;
}

void SaveHabitForm::setSeveralInOneDayTimes(int times) {
    if (times != severalInOneDayTimes()) {
        edit([&](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodSeveralInOneDay>().setTimes(times);
        });
    }
}

int SaveHabitForm::severalInOneWeekTimes() const {
    return m_form ? m_form->creatingPeriod<CreatingPeriodSeveralInOneWeek>().times() : 0;
}

void SaveHabitForm::setSeveralInOneWeekTimes(int times) {
    if (times != severalInOneWeekTimes()) {
        edit([&](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodSeveralInOneWeek>().setTimes(times);
        });
    }
}

int SaveHabitForm::severalInDaysDays() const {
    return m_form ? m_form->creatingPeriod<CreatingPeriodSeveralInDays>().args().days() : 0;
}

void SaveHabitForm::setSeveralInDaysDays(int days) {
    if (days != severalInDaysDays()) {
        edit([&](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodSeveralInDays>().setDays(days);
        });
    }
}

int SaveHabitForm::severalInDaysTimes() const {
    return m_form ? m_form->creatingPeriod<CreatingPeriodSeveralInDays>().args().times() : 0;
}

void SaveHabitForm::setSeveralInDaysTimes(int times) {
    if (times != severalInDaysTimes()) {
        edit([&](CreatingHabit& form) {
            form.creatingPeriod<CreatingPeriodSeveralInDays>().setTimes(times);
        });
    }
}

QList<int> SaveHabitForm::daysOfWeek() const {
    return m_form ? m_form->creatingPeriod<CreatingPeriodDaysOfWeek>().dows() : QList<int>();
}

void SaveHabitForm::setDayOfWeekChecked(int dow, bool checked) {
    // Ticking a ticked day or clearing a clear one is no edit. Before the form is built the list
    // is empty, so a tick passes this test and is stopped in edit().
    if (daysOfWeek().contains(dow) == checked)
        return;
    edit([&](CreatingHabit& form) {
        form.creatingPeriod<CreatingPeriodDaysOfWeek>().setDayChecked(dow, checked);
    });
}

QStringList SaveHabitForm::dayOfWeekTitles() const {
    QStringList titles;
    for (int dow = 1; dow <= 7; ++dow)
        titles.append(StringX::capitalFirst(AppLocalizationsX::dayOfWeekName(l10n(), dow)));
    return titles;
}

void SaveHabitForm::setStepsCount(int stepsCount) {
    if (stepsCount != this->stepsCount())
        edit([&](CreatingHabit& form) { form.setStepsCount(stepsCount); });
}

QList<int> SaveHabitForm::stepsCountChoices() {
    // Whole weeks, up to the largest that fits the steps limit.
    QList<int> choices;
    // With a limit of 30, for example, the choices would be 7, 14, 21 and 28, since 35 no longer
    // fits.
    for (int weeks = 1; weeks * 7 <= CreatingHabit::maxStepsCount; ++weeks)
        choices.append(weeks * 7);
    return choices;
}

void SaveHabitForm::setGradientIndex(int index) {
    if (index != gradientIndex())
        edit([&](CreatingHabit& form) { form.setGradientIndex(index); });
}

void SaveHabitForm::setLettersFieldText(const QString& typed) {
    // Every character is a step's letter: a tab would become one.
    const QString text = FormText::withoutControls(typed);
    // Both comparisons are needed. While a hidden phrase is in use the field still holds the typed
    // word but letters() differs, so writing the same word again must go through to replace the
    // phrase. The guard stands before the field text is stored, so an unbuilt or finished form
    // keeps its old text.
    if (!m_form || m_finished || (text == m_lettersFieldText && text == letters()))
        return;
    m_lettersFieldText = text;
    m_form->setLetters(text);
    Q_EMIT changed();
}

void SaveHabitForm::setLettersHidden(bool hidden) {
    // Without this, turning hiding on twice would draw a different random phrase.
    if (hidden == isLettersHidden())
        return;
    edit([&](CreatingHabit& form) {
        if (hidden)
            form.setHiddenPhrase(ListX::getRandom(getMotivationalPhrases(l10n().localeName())));
        else
            form.setLetters(m_lettersFieldText);
    });
}

QStringList SaveHabitForm::lettersWords() const {
    return getLocalizedLetters(l10n().localeName());
}

void SaveHabitForm::setStart(const QDate& start) {
    // An invalid date is ignored, so the start cannot be cleared here. The comparison is with
    // start(), not validStart(): where the two differ, choosing the valid one counts as an edit.
    if (!start.isValid() || start == this->start())
        return;
    edit([&](CreatingHabit& form) { form.setStart(GDate::fromQDate(start)); });
}

QString SaveHabitForm::startDateString() const {
    return m_form ? m_form->startDateString(l10n()) : QString();
}

bool SaveHabitForm::isStartDateAllowed(const QDate& date) const {
    return m_form && date.isValid() && m_form->isStartDateAllowed(GDate::fromQDate(date));
}

void SaveHabitForm::pickStartDate() {
    if (!m_form || m_finished || !m_form->canShowSelectStartDate())
        return;
    const QDate initial = m_form->validStart().toQDate();
    // The picker is modal, so the kind cannot change while it is open; a copy keeps the
    // question answerable even if the form goes away first.
    const CreatingPeriod kind = m_form->selectedCreatingPeriod();
    QPointer<SaveHabitForm> self(this);
    // The answer may arrive after the form is destroyed, hence the guarded pointer; no date means
    // the picker was cancelled. A picked date goes through setStart(), so it changes nothing once
    // the editor has finished.
    TestHooks::selectDate(
        this, initial.addDays(-pickerRangeDays), initial, initial.addDays(pickerRangeDays),
        [kind](const QDate& date) { return kind.isStartDateAllowed(GDate::fromQDate(date)); },
        [self](std::optional<QDate> picked) {
            if (self && picked)
                self->setStart(*picked);
        });
}

void SaveHabitForm::save() {
    if (!m_form || m_finished || m_pendingQuestion != NoQuestion)
        return;
    if (!m_form->canSave()) {
        LogUtil::d(QStringLiteral("SaveHabitForm: save refused, the form cannot be saved"));
        return;
    }
    // At most one question is asked: a change that would both reset and cut the progress asks
    // about the reset alone.
    if (m_form->isChangeToResetProgress())
        ask(ResetProgressQuestion);
    else if (m_form->isProgressTruncated())
        ask(TruncateStepsQuestion);
    else
        commitSave();
}

void SaveHabitForm::commitSave() {
    const std::optional<Habit> habit = m_form->getResultingHabit();
    // Without a resulting habit the editor stays open and nothing is reported.
    if (!habit)
        return;
    // The callbacks learn of the habit before finished() tells the opener.
    m_callbacks->onHabitSaved(*habit);
    finish(EditHabitResult::saved(*habit));
}

void SaveHabitForm::planForFuture() {
    if (!m_form || m_finished || m_pendingQuestion != NoQuestion)
        return;
    if (!m_arguments.canPlanForFuture || !isPlanForFutureEnabled()) {
        LogUtil::d(QStringLiteral("SaveHabitForm: plan for future refused"));
        return;
    }
    // The id is requested only after every check has passed, so a refused plan asks for none. The
    // planned habit travels only in the result; onHabitSaved() is not called for it.
    const FutureHabit futureHabit(m_callbacks->getNextFutureHabitId(), m_form->name().trimmed());
    finish(EditHabitResult::planned(futureHabit));
}

void SaveHabitForm::back() {
    if (!m_form || m_finished || m_pendingQuestion != NoQuestion)
        return;
    if (!m_form->isHaveChanges())
        finish(EditHabitResult());
    else if (!m_form->canSave())
        ask(DiscardChangesQuestion);
    else
        ask(SaveChangesQuestion);
}

void SaveHabitForm::answer(const QVariant& answer) {
    const Question question = m_pendingQuestion;
    if (question == NoQuestion)
        return;
    // Cleared before acting, because save() returns at once while a question is pending. Answering
    // "Save" to SaveChangesQuestion may thus lead to a second question, such as
    // ResetProgressQuestion, which becomes the pending one.
    m_pendingQuestion = NoQuestion;
    Q_EMIT pendingQuestionChanged();
    const bool positive = isAnswer(answer, true);
    switch (question) {
    case ResetProgressQuestion:
        // Resetting covers cutting too, so the second question is not asked.
        if (positive)
            commitSave();
        break;
    case TruncateStepsQuestion:
        if (positive)
            commitSave();
        break;
    case DiscardChangesQuestion:
        if (positive)
            finish(EditHabitResult());
        break;
    case SaveChangesQuestion:
        if (positive)
            save();
        else if (isAnswer(answer, false))
            finish(EditHabitResult());
        break;
    case NoQuestion:
        break;
    }
}

void SaveHabitForm::ask(Question question) {
    const AppLocalizations& texts = l10n();
    QString message;
    // Cancel is the negative button unless a case below replaces it. SaveChangesQuestion does,
    // since its negative button closes the editor, and moves Cancel to the neutral one.
    QString negative = texts.cancel();
    QString positive;
    QString neutral;
    switch (question) {
    case ResetProgressQuestion:
        message = texts.resetProgressContent();
        positive = texts.reset();
        break;
    case TruncateStepsQuestion:
        message = texts.truncateStepsCountHint();
        positive = texts.continueWord();
        break;
    case DiscardChangesQuestion:
        message = texts.discardChangesMessage();
        positive = texts.closeWithoutSaving();
        break;
    case SaveChangesQuestion:
        message = texts.saveChangesMessage();
        negative = texts.closeWithoutSaving();
        positive = texts.save();
        neutral = texts.cancel();
        break;
    case NoQuestion:
        return;
    }
    // Set before questionAsked() is emitted, so a listener that answers straight away finds the
    // question pending and its answer is not ignored.
    m_pendingQuestion = question;
    Q_EMIT pendingQuestionChanged();
    FormQuestion asked;
    asked.question = question;
    asked.title = title();
    asked.message = message;
    asked.negativeText = negative;
    asked.positiveText = positive;
    asked.neutralText = neutral;
    Q_EMIT questionAsked(asked);
}

void SaveHabitForm::finish(const EditHabitResult& result) {
    // Set before the signal, so a handler that calls back into the form finds it closed. The flag
    // is never reset: each editing session needs a new form.
    m_finished = true;
    Q_EMIT finished(result);
}
