// The editor's form as the screen drives it: the flows of save, plan-for-future and back with the
// questions they ask and the results they close with, the letters switch and the start-date
// picker's arguments.

#include "domain/habitreminderidprovider.h"
#include "domain/repo.h"
#include "domain/storage.h"
#include "entity/futurehabit.h"
#include "entity/habit.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "save_habit/savehabitcallbackimpl.h"
#include "save_habit/savehabitform.h"
#include "shell/l10nbridge.h"
#include "startup/testhooks.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;

using FormEdit = std::function<void(SaveHabitForm&)>;
using Answers = QList<QVariant>;
using Questions = QList<SaveHabitForm::Question>;
// Lets a function be the type of a test column, which flows_data() and questionTexts_data() rely
// on. The macro has to stand at global scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(FormEdit)

namespace {

// The clock is set to noon of this day in initTestCase(), and the dates expected in
// startDatePicker() are counted from it.
const QDate today(2023, 3, 15); // a Wednesday
// What the dialog hands to answer(): true for the positive button, false for the negative one, and
// an empty QVariant when it is closed without choosing. The last two differ for the save question,
// where the negative button closes the editor and a dismissal keeps it open.
const QVariant yes(true);
const QVariant no(false);
const QVariant dismissed;

// A daily habit begun on 1 March with steps 0 to 4 open.
Habit editedHabit() {
    // The five entries of progress out of 21 steps set the border the step tests use: 5 steps cut
    // nothing, 3 steps cut two entries, 2 steps cut three. A daily period lets OneMonth count as a
    // change.
    return Habit({.id = 3,
                  .name = u"Run"_s,
                  .motivation = u"Cake"_s,
                  .start = GDate(2023, 3, 1),
                  .progress = {1, 1, 1, 1, 1},
                  .period = HabitPeriodSeveralInDays(1, 1),
                  .stepsCount = 21,
                  .gradientIndex = 4,
                  .reminders = {HabitReminderDaily(7, Time(20, 0))},
                  .letters = u"TOPWORK"_s});
}

FormEdit nothing() {
    return [](SaveHabitForm&) {};
}
// The text is captured by copy, because the edit is stored in the data table and runs later, when
// the argument it was made from is gone.
FormEdit name(const QString& text) {
    return [text](SaveHabitForm& form) { form.setName(text); };
}
FormEdit period(SaveHabitForm::PeriodKind kind) {
    return [kind](SaveHabitForm& form) { form.setPeriodTypeIndex(kind); };
}
FormEdit steps(int count) {
    return [count](SaveHabitForm& form) { form.setStepsCount(count); };
}
// The edits run in the order given, on the same form, so the second sees what the first has
// changed.
FormEdit both(FormEdit first, FormEdit second) {
    return [first, second](SaveHabitForm& form) {
        first(form);
        second(form);
    };
}

} // namespace

// The form runs here with the real SaveHabitCallbackImpl over a storage in memory. The tests act
// as the screen does: they change fields, press a button, answer the questions and look at the
// result in finished().
class TestSaveHabitForm : public QObject {
    Q_OBJECT

private:
    // Replaced in init(), so ids and events never carry over from one row to the next. A form must
    // be made after that, since makeForm() hands these very objects to its callbacks.
    std::shared_ptr<StorageMap> m_storage;
    std::shared_ptr<AnalyticsRecorder> m_analytics;
    // Shared by all tests, unlike the storage, so a test that changes the language has to set
    // English again.
    L10nBridge m_l10n{nullptr};

    // Makes a form ready to use: an editor of the given habit, or a new one that may start with a
    // name. newName has no effect when a habit is given.
    std::unique_ptr<SaveHabitForm> makeForm(const std::optional<Habit>& habit,
                                            const std::optional<QString>& newName = {},
                                            bool canPlanForFuture = true) {
        auto form = std::make_unique<SaveHabitForm>();
        form->setL10n(&m_l10n);
        // The callbacks, the repo and the id provider all work on m_storage, so a test can set a
        // counter before making the form and look at it afterwards.
        form->setCallbacks(std::make_shared<SaveHabitCallbackImpl>(
            std::make_shared<Repo>(m_storage), std::make_shared<HabitReminderIdProvider>(m_storage),
            m_analytics));
        SaveHabitArgs args =
            habit ? SaveHabitArgs::forEdit(*habit) : SaveHabitArgs::forNew(newName);
        // Written over whatever the argument factories set, so the value the caller passed, or
        // true by default, holds for new and edited habits alike.
        args.canPlanForFuture = canPlanForFuture;
        form->setArguments(args);
        // Comes last, since the form takes its fields from the arguments at this point.
        // newHabitArguments() shows that arguments given later are ignored.
        form->build();
        return form;
    }

    // Runs `action`, answering each question in turn, and returns the questions asked.
    static Questions run(SaveHabitForm& form, const std::function<void()>& action,
                         const Answers& answers) {
        Questions asked;
        qsizetype next = 0;
        // Connected before the action runs, because save() and back() ask their question during
        // the call itself.
        QObject::connect(
            &form, &SaveHabitForm::questionAsked, &form, [&](const FormQuestion& question) {
                asked.append(question.question);
                // With no answers left the question is recorded and stays open, so a question too
                // many shows up in the returned list.
                if (next < answers.size()) {
                    // The dialog answers after the question has been shown.
                    const QVariant answer = answers[next++];
                    // The answer is queued and reaches the form only after questionAsked has
                    // returned. Called directly, answer() would run inside the call that is still
                    // asking.
                    QMetaObject::invokeMethod(
                        &form, [&form, answer] { form.answer(answer); }, Qt::QueuedConnection);
                }
            });
        action();
        // Delivers the queued answers. An answer may lead to another question, whose own answer is
        // queued in turn: back, save and reset needs two. The second pass makes sure that one is
        // delivered as well.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return asked;
    }

    // "open" means that finished was never sent, while "none" means that the form closed without a
    // result. Only the first signal is read, so flows() checks their number separately.
    static QString resultKind(const QSignalSpy& finished) {
        if (finished.isEmpty())
            return u"open"_s;
        switch (finished.constFirst().constFirst().value<EditHabitResult>().kind()) {
        case EditHabitResult::Saved:
            return u"saved"_s;
        case EditHabitResult::Planned:
            return u"planned"_s;
        case EditHabitResult::None:
            break;
        }
        return u"none"_s;
    }

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // The questions and dates expected below are in English, so the language must not depend
        // on the machine.
        m_l10n.setLocale(u"en"_s);
        TestHooks::dateTimeNow = [] { return QDateTime(today, QTime(12, 0)); };
    }

    // Runs before each data row, so every row begins with an empty storage and no events.
    void init() {
        m_storage = std::make_shared<StorageMap>();
        m_analytics = std::make_shared<AnalyticsRecorder>();
    }

    // Answers are matched to questions by place, the first to the first. `result` is a word from
    // resultKind(), and "open" stands for a form that is still on the screen.
    void flows_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<FormEdit>("change");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<Questions>("questions");
        QTest::addColumn<QString>("result");

        using F = SaveHabitForm;
        // A new form always counts as changed.
        QTest::newRow("new, unnamed: back, close without saving")
            << false << nothing() << u"back"_s << Answers{yes}
            << Questions{F::DiscardChangesQuestion} << u"none"_s;
        QTest::newRow("new, unnamed: back, cancel")
            << false << nothing() << u"back"_s << Answers{no}
            << Questions{F::DiscardChangesQuestion} << u"open"_s;
        QTest::newRow("new, named: back, save")
            << false << name(u"Swim"_s) << u"back"_s << Answers{yes}
            << Questions{F::SaveChangesQuestion} << u"saved"_s;
        // The negative button of the save question means close without saving, so it ends the
        // form. The next row dismisses the same question, and there the form stays.
        QTest::newRow("new, named: back, close without saving")
            << false << name(u"Swim"_s) << u"back"_s << Answers{no}
            << Questions{F::SaveChangesQuestion} << u"none"_s;
        QTest::newRow("new, named: back, dismissed")
            << false << name(u"Swim"_s) << u"back"_s << Answers{dismissed}
            << Questions{F::SaveChangesQuestion} << u"open"_s;
        QTest::newRow("new, named: save")
            << false << name(u"Swim"_s) << u"save"_s << Answers{} << Questions{} << u"saved"_s;
        QTest::newRow("new, named: plan")
            << false << name(u"  Swim "_s) << u"plan"_s << Answers{} << Questions{} << u"planned"_s;
        // The buttons are disabled for a blank name, but the calls can still be made. They must
        // then do nothing: no question, no result.
        QTest::newRow("new, blank name: save refused")
            << false << name(u"   "_s) << u"save"_s << Answers{} << Questions{} << u"open"_s;
        QTest::newRow("new, blank name: plan refused")
            << false << name(u"   "_s) << u"plan"_s << Answers{} << Questions{} << u"open"_s;

        // An edited habit counts as changed only once something differs, so there is nothing to
        // ask here. Save still reports a result, as the next row shows.
        QTest::newRow("edit, unchanged: back closes at once")
            << true << nothing() << u"back"_s << Answers{} << Questions{} << u"none"_s;
        QTest::newRow("edit, unchanged: save")
            << true << nothing() << u"save"_s << Answers{} << Questions{} << u"saved"_s;
        QTest::newRow("edit, renamed: back, save")
            << true << name(u"Run fast"_s) << u"back"_s << Answers{yes}
            << Questions{F::SaveChangesQuestion} << u"saved"_s;
        QTest::newRow("edit, emptied name: back asks to discard")
            << true << name(QString()) << u"back"_s << Answers{yes}
            << Questions{F::DiscardChangesQuestion} << u"none"_s;
        // The habit has progress and its period goes from daily to monthly. The old steps do not
        // fit the new period, so saving has to ask first.
        QTest::newRow("edit, new period: save, cancel")
            << true << period(F::OneMonth) << u"save"_s << Answers{no}
            << Questions{F::ResetProgressQuestion} << u"open"_s;
        QTest::newRow("edit, new period: save, dismissed")
            << true << period(F::OneMonth) << u"save"_s << Answers{dismissed}
            << Questions{F::ResetProgressQuestion} << u"open"_s;
        QTest::newRow("edit, new period: save, reset")
            << true << period(F::OneMonth) << u"save"_s << Answers{yes}
            << Questions{F::ResetProgressQuestion} << u"saved"_s;
        // Five steps are open and three would be left, so two would be lost. That is worth a
        // question.
        QTest::newRow("edit, fewer steps: save, cancel")
            << true << steps(3) << u"save"_s << Answers{no} << Questions{F::TruncateStepsQuestion}
            << u"open"_s;
        QTest::newRow("edit, fewer steps: save, continue")
            << true << steps(3) << u"save"_s << Answers{yes} << Questions{F::TruncateStepsQuestion}
            << u"saved"_s;
        // This is the border: five steps for five open ones lose nothing.
        QTest::newRow("edit, steps kept above progress: no question")
            << true << steps(5) << u"save"_s << Answers{} << Questions{} << u"saved"_s;
        // Resetting clears the progress the truncation would cut, so only the reset is asked.
        QTest::newRow("edit, new period and fewer steps: one question")
            << true << both(period(F::OneMonth), steps(3)) << u"save"_s << Answers{yes}
            << Questions{F::ResetProgressQuestion} << u"saved"_s;
        // Agreeing to save on the way out takes the same path as the save button, so the question
        // about progress follows the first one.
        QTest::newRow("edit, new period: back, save, reset")
            << true << period(F::OneMonth) << u"back"_s << Answers{yes, yes}
            << Questions{F::SaveChangesQuestion, F::ResetProgressQuestion} << u"saved"_s;
        // Cancelling at the second question calls off the closing too, even though the first was
        // answered with yes.
        QTest::newRow("edit, new period: back, save, cancel")
            << true << period(F::OneMonth) << u"back"_s << Answers{yes, no}
            << Questions{F::SaveChangesQuestion, F::ResetProgressQuestion} << u"open"_s;
    }

    void flows() {
        QFETCH(bool, edit);
        QFETCH(FormEdit, change);
        QFETCH(QString, action);
        QFETCH(Answers, answers);
        QFETCH(Questions, questions);
        QFETCH(QString, result);

        auto form = makeForm(edit ? std::optional<Habit>(editedHabit()) : std::nullopt);
        change(*form);
        QSignalSpy finished(form.get(), &SaveHabitForm::finished);
        // Called later from run(), so the questions it raises are already listened to. Any word
        // other than "save" and "back" plans the habit.
        const std::function<void()> act = [&] {
            if (action == u"save"_s)
                form->save();
            else if (action == u"back"_s)
                form->back();
            else
                form->planForFuture();
        };

        // The action happens inside this comparison, so it must stay ahead of the checks on the
        // result. The questions are compared with their order.
        QCOMPARE(run(*form, act, answers), questions);
        QCOMPARE(resultKind(finished), result);
        // A closed form must have said so exactly once, since resultKind() looks at the first
        // signal only.
        QCOMPARE(finished.size(), result == u"open"_s ? 0 : 1);
        // Holds for every way out, also for a question turned down: one left pending would belong
        // to a dialog that is gone.
        QCOMPARE(form->pendingQuestion(), SaveHabitForm::NoQuestion);
        // Exactly the saves are reported, each with the habit handed back.
        QCOMPARE(m_analytics->eventsNamed(u"saveHabit"_s).size(), result == u"saved"_s ? 1 : 0);
        if (result == u"open"_s) {
            // The input survives a question that was turned down.
            auto untouched = makeForm(edit ? std::optional<Habit>(editedHabit()) : std::nullopt);
            // A second form gets the same edit but no action. If a refused question had reset or
            // cut anything in the first, the two would now differ.
            change(*untouched);
            QCOMPARE(form->name(), untouched->name());
            QCOMPARE(form->periodTypeIndex(), untouched->periodTypeIndex());
            QCOMPARE(form->stepsCount(), untouched->stepsCount());
        }
    }

    void savedHabitIsTheFormsResult() {
        auto form = makeForm(editedHabit());
        form->setName(u"  Run fast  "_s);
        form->setStepsCount(3);
        // Taken before saving, so the saved habit is compared with what the form itself promised.
        // The name is set, so there is a habit to take.
        const Habit expected = *form->creatingHabit()->getResultingHabit();
        QSignalSpy finished(form.get(), &SaveHabitForm::finished);

        // Going from 21 steps to 3 with five open raises the truncation question, and {yes} lets
        // the saving go on.
        run(*form, [&] { form->save(); }, {yes});

        const Habit saved = *finished.constFirst().constFirst().value<EditHabitResult>().habit;
        QCOMPARE(saved, expected);
        QCOMPARE(saved.name(), u"Run fast"_s);
        // Of the five entries the first three remain, one for each step that is left.
        QCOMPARE(saved.progress(), (QList<int>{1, 1, 1}));
        // Numbers are reported as "q_" and the number: one reminder, gradient 4, three steps. The
        // step count is the new one, so the event describes the habit as saved and not as it was.
        QCOMPARE(m_analytics->eventsNamed(u"saveHabit"_s).constFirst().parameters,
                 (AnalyticsParams{{u"remindersLength"_s, u"q_1"_s},
                                  {u"period"_s, u"1 in 1 days"_s},
                                  {u"gradientIndex"_s, u"q_4"_s},
                                  {u"stepsCount"_s, u"q_3"_s}}));
    }

    void plannedHabitTakesNextIdAndTrimmedName() {
        // The counter holds the id to hand out next, so the plan gets 12 itself and not 13.
        m_storage->setInt(StorageKeys::nextFutureHabitId, 12);
        auto form = makeForm(std::nullopt, u"  Learn Spanish "_s);
        // A plan keeps only an id, a name and the deleted mark, so a penalty typed into the form
        // does not go with it.
        form->setPenalty(u"dropped"_s);
        QSignalSpy finished(form.get(), &SaveHabitForm::finished);

        form->planForFuture();

        const EditHabitResult result = finished.constFirst().constFirst().value<EditHabitResult>();
        QCOMPARE(result.kind(), EditHabitResult::Planned);
        QCOMPARE(result.futureHabit, FutureHabit(12, u"Learn Spanish"_s, false));
    }

    void noPlanForFutureWhenNotOffered() {
        // The name is valid, so only the false at the end can be the reason for the refusal.
        auto form = makeForm(std::nullopt, u"Swim"_s, false);
        QSignalSpy finished(form.get(), &SaveHabitForm::finished);
        form->planForFuture();
        QCOMPARE(finished.size(), 0);
        // The refused plan must not use up an id either: the counter was never written.
        QVERIFY(!m_storage->getInt(StorageKeys::nextFutureHabitId).has_value());
    }

    // A closed editor does nothing more: a second press of a save button saves nothing twice.
    void finishedFormIgnoresFurtherActions() {
        auto form = makeForm(std::nullopt, u"Swim"_s);
        QSignalSpy finished(form.get(), &SaveHabitForm::finished);
        form->save();
        form->save();
        form->back();
        form->planForFuture();
        // Each of the three later calls could finish or report a named form on its own, so a
        // single signal and a single event show that the first save has shut them out.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(m_analytics->eventsNamed(u"saveHabit"_s).size(), 1);
    }

    void buttonsNeedAName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        // Spaces and tabs alone are no name, while spaces around a letter do no harm. Saving and
        // planning follow the same rule as long as planning is offered, which makeForm() does by
        // default.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blank") << u" \t "_s << false;
        QTest::newRow("named") << u" a "_s << true;
    }

    void buttonsNeedAName() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        auto form = makeForm(std::nullopt);
        form->setName(name);
        QCOMPARE(form->canSave(), enabled);
        QCOMPARE(form->isPlanForFutureEnabled(), enabled);
    }

    // An empty neutralText means a question with two buttons. Only the save question has three,
    // and there the negative button is "Close without saving" while cancelling moves to the
    // neutral one.
    void questionTexts_data() {
        QTest::addColumn<FormEdit>("change");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantMap>("texts");

        QTest::newRow("reset") << period(SaveHabitForm::OneMonth) << u"save"_s
                               << QVariantMap{
                                      {u"title"_s, u"Edit habit"_s},
                                      {u"message"_s, u"All open habit's progress will be reset!"_s},
                                      {u"negativeText"_s, u"Cancel"_s},
                                      {u"positiveText"_s, u"Reset"_s},
                                      {u"neutralText"_s, QString()}};
        // Two steps for five open ones cut the progress, and with the period unchanged the
        // question is about truncation, not about a reset.
        QTest::newRow("truncate")
            << steps(2) << u"save"_s
            << QVariantMap{{u"title"_s, u"Edit habit"_s},
                           {u"message"_s,
                            u"By reducing the number of steps, part of the progress may be lost"_s},
                           {u"negativeText"_s, u"Cancel"_s},
                           {u"positiveText"_s, u"Continue"_s},
                           {u"neutralText"_s, QString()}};
        QTest::newRow("discard") << name(QString()) << u"back"_s
                                 << QVariantMap{{u"title"_s, u"Edit habit"_s},
                                                {u"message"_s, u"Changes will not be saved"_s},
                                                {u"negativeText"_s, u"Cancel"_s},
                                                {u"positiveText"_s, u"Close without saving"_s},
                                                {u"neutralText"_s, QString()}};
        QTest::newRow("save changes") << name(u"Walk"_s) << u"back"_s
                                      << QVariantMap{{u"title"_s, u"Edit habit"_s},
                                                     {u"message"_s, u"Save changes?"_s},
                                                     {u"negativeText"_s, u"Close without saving"_s},
                                                     {u"positiveText"_s, u"Save"_s},
                                                     {u"neutralText"_s, u"Cancel"_s}};
    }

    void questionTexts() {
        QFETCH(FormEdit, change);
        QFETCH(QString, action);
        QFETCH(QVariantMap, texts);
        auto form = makeForm(editedHabit());
        change(*form);
        QSignalSpy asked(form.get(), &SaveHabitForm::questionAsked);
        // The question is sent during the call, so the spy has it at once and no events need to be
        // processed. It is left unanswered, as only its texts matter here.
        action == u"save"_s ? form->save() : form->back();
        QCOMPARE(asked.size(), 1);
        const auto question = asked.constFirst().constFirst().value<FormQuestion>();
        // All five texts go into one map, so a single comparison covers them and an unexpected
        // neutral button is noticed too.
        const QVariantMap shown{{u"title"_s, question.title},
                                {u"message"_s, question.message},
                                {u"negativeText"_s, question.negativeText},
                                {u"positiveText"_s, question.positiveText},
                                {u"neutralText"_s, question.neutralText}};
        QCOMPARE(shown, texts);
    }

    // Switching the phrase on and off again gives back the word the field held.
    void hiddenPhraseRoundTrip() {
        auto form = makeForm(std::nullopt);
        form->setLettersFieldText(u"GOGOGO"_s);

        form->setLettersHidden(true);
        QVERIFY(form->isLettersHidden());
        // letters() holds the marker and then the phrase, in the form they are saved. The marker
        // is cut off here and checked in the next line.
        const QString phrase = form->letters().mid(Letters::hiddenMarker.size());
        QVERIFY(form->letters().startsWith(Letters::hiddenMarker));
        // Case is ignored because the form keeps the phrase in capitals, as the next check
        // requires, and the list may not.
        QVERIFY(getMotivationalPhrases(u"en"_s).contains(phrase, Qt::CaseInsensitive));
        QCOMPARE(phrase, phrase.toUpper());
        // The field keeps its own word while the phrase is in use. That is where the word comes
        // from when the switch goes off again.
        QCOMPARE(form->lettersFieldText(), u"GOGOGO"_s);

        form->setLettersHidden(false);
        QVERIFY(!form->isLettersHidden());
        QCOMPARE(form->letters(), u"GOGOGO"_s);
    }

    // A habit saved with a hidden phrase opens with an empty letters field.
    void hiddenPhraseOfEditedHabitLeavesFieldEmpty() {
        const Habit habit =
            editedHabit().copy({.letters = Letters::hiddenMarker + u"KEEP GOING"_s});
        auto form = makeForm(habit);
        // The switch is read from the marker at the start of the saved letters. The phrase itself
        // is not put into the field, which would give it away.
        QVERIFY(form->isLettersHidden());
        QCOMPARE(form->lettersFieldText(), QString());
        // Opening such a habit must not count as a change, or going back at once would raise a
        // question.
        QVERIFY(!form->isHaveChanges());
    }

    void startDatePicker() {
        TestHooks::SelectDate original = TestHooks::selectDate;
        QList<QDate> bounds;
        TestHooks::DatePredicate selectable;
        TestHooks::DateResult done;
        // Takes the place of the real dialog: it opens nothing and only keeps the range, the
        // predicate and the callback, so the test can call them itself.
        TestHooks::selectDate = [&](QObject*, const QDate& first, const QDate& initial,
                                    const QDate& last, TestHooks::DatePredicate predicate,
                                    TestHooks::DateResult result) {
            bounds = {first, initial, last};
            selectable = std::move(predicate);
            done = std::move(result);
        };
        auto form = makeForm(std::nullopt, u"Swim"_s);
        form->setPeriodTypeIndex(SaveHabitForm::DaysOfWeek);

        // No day ticked: nothing can be picked, so nothing opens.
        form->pickStartDate();
        // Empty bounds mean that the hook was not called at all.
        QVERIFY(bounds.isEmpty());

        // Days are numbered from Monday as 1, so these are Monday and Thursday.
        form->setDayOfWeekChecked(1, true);
        form->setDayOfWeekChecked(4, true);
        form->pickStartDate();
        // Today is Wednesday the 15th and not ticked. The picker starts at the ticked day just
        // before it, Monday the 13th, and the range runs 1461 days to each side of that Monday,
        // not of today.
        const QDate monday(2023, 3, 13);
        QCOMPARE(bounds, (QList<QDate>{monday.addDays(-1461), monday, monday.addDays(1461)}));
        // Thursday the 16th is ticked and so allowed, although it lies after today. Wednesday the
        // 15th is refused even though it is today.
        QVERIFY(selectable(QDate(2023, 3, 16)));
        QVERIFY(!selectable(QDate(2023, 3, 15)));

        QSignalSpy changed(form.get(), &SaveHabitForm::changed);
        // A cancelled dialog answers without a date. The form must then stay as it is and not even
        // announce a change.
        done(std::nullopt);
        QCOMPARE(changed.size(), 0);
        done(QDate(2023, 3, 23));
        QCOMPARE(form->start(), QDate(2023, 3, 23));
        // For days of the week the text names the weekday as well, so the user sees that the date
        // fits the ticked days.
        QCOMPARE(form->startDateString(), u"23 March 2023 (Thursday)"_s);
        TestHooks::selectDate = original;
    }

    void startDateFieldFollowsKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("visible");
        QTest::newRow("daily") << int(SaveHabitForm::Daily) << true;
        QTest::newRow("days of week") << int(SaveHabitForm::DaysOfWeek) << true;
        // A habit without a period has no day to count from, so the field is hidden.
        QTest::newRow("without period") << int(SaveHabitForm::Nothing) << false;
    }

    void startDateFieldFollowsKind() {
        QFETCH(int, kind);
        QFETCH(bool, visible);
        auto form = makeForm(std::nullopt);
        form->setPeriodTypeIndex(kind);
        // The index used by the list on the screen and the value of PeriodKind are the same
        // number, so the order of the enum cannot change without the list of titles.
        QCOMPARE(form->periodKind(), SaveHabitForm::PeriodKind(kind));
        QCOMPARE(form->isStartDateFieldVisible(), visible);
    }

    // The texts follow the catalogue even after the form is built.
    void textsFollowLanguage() {
        auto form = makeForm(std::nullopt);
        QSignalSpy changed(form.get(), &SaveHabitForm::changed);
        m_l10n.setLocale(u"ru"_s);
        // The Russian texts are only collected here and compared after English is back, so a
        // failed comparison does not leave the other tests in Russian.
        const QString title = form->title();
        const QStringList days = form->dayOfWeekTitles();
        const QString kind = form->periodTitles().value(SaveHabitForm::SeveralInDays);
        m_l10n.setLocale(u"en"_s);
        // The signal is what tells the screen to read the texts again.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(title, u"Новая привычка"_s);
        QCOMPARE(days.constFirst(), u"Понедельник"_s);
        QCOMPARE(kind, u"Другое"_s);
        // The same form gives the English title again, so the texts are looked up on each reading
        // and not kept from build().
        QCOMPARE(form->periodTitles().value(SaveHabitForm::SeveralInDays), u"Another"_s);
    }

    // Typed or pasted, no control character reaches the saved habit: a tab in the letters would
    // be a step's letter, a line break would break the one-line texts.
    void controlCharactersNeverReachTheHabit_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The string has a zero character in the middle. The literal carries its length, so the
        // text does not end there and the "f" after it is tested too.
        const QString controls = u"a\tb\u0001c\u001Fd\u007Fe\u0000f"_s;
        for (const char* field : {"name", "motivation", "penalty", "letters"}) {
            QTest::addRow("%s: tab, C0 and DEL", field) << field << controls << u"abcdef"_s;
            // Each break turns into one space, "\r\n" counts as one, and the Unicode line
            // separator is a break as well.
            QTest::addRow("%s: line breaks", field)
                << field << u"one\r\ntwo\nthree\rfour\u2028five"_s << u"one two three four five"_s;
            // left(2) cuts the emoji after its first half, and 0xDE00 is a second half with no
            // first. Neither is a character alone, so both go and "acd" is left.
            QTest::addRow("%s: half a character", field)
                << field << u"a\U0001F600b"_s.left(2) + u"c"_s + QChar(0xDE00) + u"d"_s << u"acd"_s;
            // The other side of the rule: accents, signs and a whole emoji pass unchanged, so the
            // filter must not simply drop everything beyond ASCII.
            QTest::addRow("%s: plain text", field)
                << field << u"Ünïcödé ✓ 🙂"_s << u"Ünïcödé ✓ 🙂"_s;
        }
        // A tab is removed and leaves no space, which joins "Read" and "a", while the line break
        // becomes a space.
        QTest::addRow("link name") << "link" << u"Read\ta book\n"_s << u"Reada book "_s;
    }
    void controlCharactersNeverReachTheHabit() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // A link's name arrives as the editor's argument.
        auto form = field == u"link"_s ? makeForm(std::nullopt, typed) : makeForm(std::nullopt);
        // Saving is refused without a name, so the other fields need one. For "name" and "link"
        // the typed text is the name.
        if (field != u"link"_s && field != u"name"_s)
            form->setName(u"Run"_s);
        if (field == u"letters"_s)
            form->setLettersFieldText(typed);
        else if (field != u"link"_s)
            form->setProperty(field.toUtf8().constData(), typed);
        // The check is made on the saved habit and not on the form's fields, since that is what
        // gets stored.
        QSignalSpy finished(form.get(), &SaveHabitForm::finished);
        run(*form, [&] { form->save(); }, {});
        QCOMPARE(finished.size(), 1);
        const Habit saved = *finished.constFirst().constFirst().value<EditHabitResult>().habit;
        // Motivation and penalty may be missing from a habit. An empty string stands for that
        // here, so a lost text fails the comparison below.
        const QString stored = field == u"letters"_s      ? saved.letters()
                               : field == u"motivation"_s ? saved.motivation().value_or(QString())
                               : field == u"penalty"_s    ? saved.penalty().value_or(QString())
                                                          : saved.name();
        // Texts other than the letters are trimmed on saving.
        QCOMPARE(stored, field == u"letters"_s ? kept : kept.trimmed());
    }

    void newHabitArguments() {
        // Built by hand because makeForm() passes no motivation.
        auto form = std::make_unique<SaveHabitForm>();
        form->setL10n(&m_l10n);
        form->setCallbacks(std::make_shared<SaveHabitCallbackImpl>(
            std::make_shared<Repo>(m_storage), std::make_shared<HabitReminderIdProvider>(m_storage),
            m_analytics));
        form->setArguments(SaveHabitArgs::forNew(QString(200, u'x'), u"Cake"_s));
        form->build();
        // A name from outside is cut to 128 characters like a typed one.
        QCOMPARE(form->name(), QString(128, u'x'));
        QCOMPARE(form->motivation(), u"Cake"_s);
        QVERIFY(!form->isEditMode());
        // Arguments arriving late do not rebuild the form.
        form->setArguments(SaveHabitArgs::forNew(u"Other"_s));
        // A second build() must leave the fields alone, or what the user has typed since the first
        // would be lost.
        form->build();
        QCOMPARE(form->name(), QString(128, u'x'));
    }
};

// No GUI is needed, but the application object is: run() relies on it to deliver the queued
// answers.
QTEST_GUILESS_MAIN(TestSaveHabitForm)

#include "tst_savehabitform.moc"
