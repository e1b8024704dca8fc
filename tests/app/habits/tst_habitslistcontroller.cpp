// What a habit list does with the actions its cards report: state changes, analytics, messages
// with undo, highlights.
#include "entity/habitchangedtype.h"
#include "habits/habitslistcontroller.h"
#include "habits/habitslistmodel.h"
#include "habitsfixture.h"
#include "recordinglogger.h"
#include "shell/navigation.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

using namespace habitstest;

namespace {

// The arguments of one messageRequested signal, in the order the signal carries them.
struct Message {
    QString text;
    QString action;
    // Names the undo offered with the message; the tests hand it back to undo() and canUndo().
    int token = 0;
    QString name;
};

// The spy must have caught at least one message, since constLast() may not be called on an empty
// list. Tests that expect none check the spy itself instead.
Message lastMessage(const QSignalSpy& spy) {
    const QList<QVariant> args = spy.constLast();
    return {args.at(0).toString(), args.at(1).toString(), args.at(2).toInt(),
            args.at(3).toString()};
}

// The first argument of the caught signals in the order they came, repeats included, so a habit
// highlighted twice would show up twice.
QList<qint64> highlighted(const QSignalSpy& spy) {
    QList<qint64> result;
    for (const QList<QVariant>& args : spy)
        result.append(args.at(0).toLongLong());
    return result;
}

// Ids in display order. Habits marked deleted are skipped, so the answer is the same whether or
// not the state still carries one.
QList<qint64> shownIds(const TheState& state) {
    QList<qint64> result;
    for (const Habit& h : state.habitsToShow())
        if (!h.isDeleted())
            result.append(h.id());
    return result;
}

// A channel that schedules until told to refuse, for changes that fail half way through a flow.
class SwitchableChannel final : public NotificationChannel {
public:
    // Scheduling and cancelling both fail while refusing is set, so a change is refused whether it
    // adds reminders or takes them away. The two methods below do nothing in either case.
    void setNotification(const NotificationItem&) override { check(); }
    void cancelNotification(qint64) override { check(); }
    void cancelAllShownNotifications() override {}
    void setNotificationsColor(quint32) override {}
    // Starts off so that a fixture can be built and a first change go through; the tests keep
    // their own shared pointer to the channel and flip this afterwards.
    bool refusing = false;

private:
    void check() const {
        if (refusing)
            throw std::runtime_error("channel down");
    }
};

} // namespace

// Drives a real controller over a fixture's state and watches three things: the stored habits, the
// log of analytics actions and the signals sent. A test starts from the three habits of init();
// one that needs a reminder, a penalty or a failing channel builds its own fixture and controller
// over it.
class TestHabitsListController : public QObject {
    Q_OBJECT

    std::unique_ptr<StateFixture> f;
    std::unique_ptr<HabitsListController> controller;
    // Bound to the controller that start() made. Tests that replace the controller and still watch
    // messages or highlights declare local spies of the same names, which hide these.
    std::unique_ptr<QSignalSpy> messages;
    std::unique_ptr<QSignalSpy> highlights;

    // The controller gets the fixture's own analytics, so that habitActions() reads back what the
    // controller logged. The spies come last because they need the new controller.
    void start(const QList<Habit>& habits) {
        f = std::make_unique<StateFixture>(habits);
        controller = std::make_unique<HabitsListController>(f->state.get(), f->analytics);
        messages =
            std::make_unique<QSignalSpy>(controller.get(), &HabitsListController::messageRequested);
        highlights = std::make_unique<QSignalSpy>(controller.get(),
                                                  &HabitsListController::highlightRequested);
    }

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // Tests build their expected habits from todayStep(); with the clock standing still, a run
        // that crosses midnight does not shift the step between two calls.
        freezeClock();
    }

    // Runs before each test function and each data row, so what one row changes, logs or announces
    // never reaches the next.
    void init() { start({habit(1), habit(2), habit(3)}); }

    void change_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("action");
        // Empty means that the kind is not announced and offers no undo; the two undo columns of
        // such a row are not read.
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("highlightOnChange");
        QTest::addColumn<QString>("undoAction");
        QTest::addColumn<bool>("highlightOnUndo");
        // An edit highlights the habit at once and its undo does not; with archiving it is the
        // other way round, where the undo brings the habit back.
        QTest::newRow("edited") << int(HabitChangedType::EDITED) << "edited"
                                << "Habit edited" << true << "undo_edited" << false;
        QTest::newRow("reset") << int(HabitChangedType::RESET) << "reset"
                               << "Habit reset" << false << "undo_reset" << false;
        QTest::newRow("archived") << int(HabitChangedType::ARCHIVED) << "archived"
                                  << "Habit archived" << false << "undo_archived" << true;
        QTest::newRow("unarchived") << int(HabitChangedType::UNARCHIVED) << "unarchived"
                                    << "" << false << "" << false;
        QTest::newRow("step clicked") << int(HabitChangedType::UPDATE_PROGRESS) << "update_progress"
                                      << "" << false << "" << false;
    }
    void change() {
        QFETCH(int, type);
        QFETCH(QString, action);
        QFETCH(QString, message);
        QFETCH(bool, highlightOnChange);
        QFETCH(QString, undoAction);
        QFETCH(bool, highlightOnUndo);

        const Habit before = f->find(2);
        // The same changed habit goes in for the rows of all kinds, even with archived set for an
        // edit: the state takes the habit as given, and the type decides just what is reported.
        const Habit after = before.copy({.name = QStringLiteral("Changed"), .archived = true});
        controller->changeHabit(before, after, type);
        QCOMPARE(f->find(2), after);
        QCOMPARE(f->habitActions(), QStringList{action});
        // Compares the whole list, so a second highlight or one for another habit fails as well.
        QCOMPARE(highlighted(*highlights), highlightOnChange ? QList<qint64>{2} : QList<qint64>{});
        if (message.isEmpty()) {
            QVERIFY(messages->isEmpty());
            return;
        }
        const Message shown = lastMessage(*messages);
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.action, QStringLiteral("Undo"));

        // Drops the highlight of the change itself, so that the check after the undo sees what the
        // undo sent.
        highlights->clear();
        controller->undo(shown.token);
        // The habit exactly as the card held it, not a copy made from the changed one.
        QCOMPARE(f->find(2), before);
        // The log keeps growing: the undo adds its own entry and does not remove the first one.
        QCOMPARE(f->habitActions(), (QStringList{action, undoAction}));
        QCOMPARE(highlighted(*highlights), highlightOnUndo ? QList<qint64>{2} : QList<qint64>{});
        // An undo runs once.
        controller->undo(shown.token);
        // The token is spent, so the second call adds no third entry.
        QCOMPARE(f->habitActions(), (QStringList{action, undoAction}));
    }

    void aChangeTheRemindersRefuseIsNotAnnounced() {
        // The reminder matters: without one, saving the habit would give the failing channel
        // nothing to refuse.
        const Habit withReminder = habit(4, false, {}, {HabitReminderDaily(1, Time(8, 0))});
        f = std::make_unique<StateFixture>(QList<Habit>{withReminder},
                                           std::make_shared<FailingChannel>());
        controller = std::make_unique<HabitsListController>(f->state.get(), f->analytics);
        QSignalSpy messages(controller.get(), &HabitsListController::messageRequested);
        QSignalSpy highlights(controller.get(), &HabitsListController::highlightRequested);

        const Habit edited = withReminder.copy({.name = QStringLiteral("Edited")});
        // The failure stays inside the controller. An exception getting out of this call would
        // fail the test before the checks below.
        controller->changeHabit(withReminder, edited, int(HabitChangedType::EDITED));
        // The state has to hold the old habit, not the edited one with its reminders missing.
        QCOMPARE(f->find(4), withReminder);
        QVERIFY(f->habitActions().isEmpty());
        QVERIFY(messages.isEmpty());
        QVERIFY(highlights.isEmpty());
    }

    // Habit 2 changes once through this list, which offers an undo; then it changes again some
    // other way. The undo must not put back the version from before the first change.
    void anUndoIsWithdrawnWhenTheHabitChangesAgain_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("withdrawn");
        // Three kinds of first change times six things that follow give 18 rows.
        for (const auto& [type, name] : {std::pair{int(HabitChangedType::EDITED), "edit"},
                                         std::pair{int(HabitChangedType::RESET), "reset"},
                                         std::pair{int(HabitChangedType::ARCHIVED), "archive"}}) {
            // An archived habit's steps take no clicks: nothing changes, the undo stays.
            const bool stepsOpen = type != int(HabitChangedType::ARCHIVED);
            // The flag serves directly as the expected result: after an edit or a reset the click
            // changes the habit and the undo goes; after archiving it changes nothing and the undo
            // stays.
            QTest::addRow("%s, then a step click on its card", name)
                << type << "step click" << stepsOpen;
            QTest::addRow("%s, then a step from the home-screen list", name)
                << type << "tracked step" << stepsOpen;
            QTest::addRow("%s, then an edit in another list", name) << type << "other list" << true;
            QTest::addRow("%s, then a restored backup", name) << type << "backup" << true;
            // Neither this row nor the next changes habit 2 itself, so the undo has to survive
            // whatever the first change was.
            QTest::addRow("%s, then a step click on another habit", name)
                << type << "other habit" << false;
            QTest::addRow("%s, then its card expands", name) << type << "expand" << false;
        }
    }
    void anUndoIsWithdrawnWhenTheHabitChangesAgain() {
        QFETCH(int, first);
        QFETCH(QString, then);
        QFETCH(bool, withdrawn);
        QSignalSpy withdrawals(controller.get(), &HabitsListController::undoWithdrawn);
        const Habit before = f->find(2);
        // Builds the habit that the first change would leave: archived, emptied of progress or
        // renamed.
        const Habit changed = HabitChangedType(first) == HabitChangedType::ARCHIVED
                                  ? before.makeArchived()
                              : HabitChangedType(first) == HabitChangedType::RESET
                                  ? before.copy({.progress = QList<int>{}})
                                  : before.copy({.name = QStringLiteral("Edited")});
        controller->changeHabit(before, changed, first);
        const int token = lastMessage(*messages).token;
        // Shows that the undo was on offer, so finding it gone later is the work of the second
        // change.
        QVERIFY(controller->canUndo(token));

        if (then == QLatin1String("step click")) {
            // Starts from the changed habit, as the card would hold it by now. A step click brings
            // no message, so it cannot replace the undo simply by offering a newer one.
            controller->changeHabit(changed, changed.onStepClicked(changed.todayStep()),
                                    int(HabitChangedType::UPDATE_PROGRESS));
        } else if (then == QLatin1String("tracked step")) {
            // Goes straight to the state, past the controller, which therefore has to learn of the
            // change from the state.
            f->state->trackHabitCurrentStep(2, false);
        } else if (then == QLatin1String("other list")) {
            // A second controller on the same state. Its own edit offers an undo too, but the
            // token checked below belongs to the first controller.
            HabitsListController other(f->state.get(), f->analytics);
            other.changeHabit(changed, changed.copy({.motivation = QStringLiteral("Cake")}),
                              int(HabitChangedType::EDITED));
        } else if (then == QLatin1String("backup")) {
            // Replaces the stored habits, then tells the state to take them over. The backup holds
            // habit 2 under another name and neither of the other two.
            f->store({before.copy({.name = QStringLiteral("From the backup")})});
            f->state->onDumpRestored();
        } else if (then == QLatin1String("other habit")) {
            const Habit third = f->find(3);
            controller->changeHabit(third, third.onStepClicked(third.todayStep()),
                                    int(HabitChangedType::UPDATE_PROGRESS));
        } else {
            controller->toggleExpanded(2);
        }
        // Taken before the undo is tried, as the value that a withdrawn undo has to leave alone.
        const Habit now = f->find(2);

        QCOMPARE(controller->canUndo(token), !withdrawn);
        // One signal for one lost undo, and none while it still holds.
        QCOMPARE(withdrawals.size(), withdrawn ? 1 : 0);
        if (withdrawn)
            QCOMPARE(withdrawals.at(0).at(0).toInt(), token);
        // Called in both cases: a withdrawn token has to do nothing, a valid one puts back the
        // habit from before the first change.
        controller->undo(token);
        QCOMPARE(f->find(2), withdrawn ? now : before);
    }

    void anUndoneDeleteIsWithdrawnWhenTheHabitIsBackAnotherWay() {
        QSignalSpy withdrawals(controller.get(), &HabitsListController::undoWithdrawn);
        const Habit second = f->find(2);
        // The habit counts as deleted from here on, and the message's token can bring it back.
        controller->answerDelete(second, true);
        const int token = lastMessage(*messages).token;
        // Its card shrinking away keeps the undo; so does the list dropping the deleted habit.
        f->state->clearPrevHabits();
        QVERIFY(controller->canUndo(token));

        // Same id as the deleted habit with other content, so putting the deleted one back would
        // overwrite what the backup brought.
        const Habit fromBackup = second.copy({.name = QStringLiteral("From the backup")});
        f->store({f->find(1), fromBackup, f->find(3)});
        f->state->onDumpRestored();
        QCOMPARE(withdrawals.size(), 1);
        controller->undo(token);
        QCOMPARE(f->find(2), fromBackup);
        // The refused undo leaves no "restored" entry behind the "removed" one.
        QCOMPARE(f->habitActions(), QStringList{"removed"});
    }

    void aPlanForLaterIsNotUndoneOnceThePlannedHabitChanged() {
        QSignalSpy withdrawals(controller.get(), &HabitsListController::undoWithdrawn);
        const FutureHabit later(7, QStringLiteral("Habit 2"));
        // Does two things under one token: takes habit 2 out and adds the plan with id 7. The undo
        // therefore depends on both staying as they are.
        controller->planForFuture(f->find(2), later);
        const int token = lastMessage(*messages).token;
        // The plans section renames it.
        f->state->updateFutureHabit(FutureHabit(7, QStringLiteral("Swim")));
        QCOMPARE(withdrawals.size(), 1);
        controller->undo(token);
        // The late undo does neither half: the habit stays out and the plan keeps its new name.
        QVERIFY(f->find(2).isDeleted());
        QCOMPARE(f->state->futureHabits(),
                 QList<FutureHabit>{FutureHabit(7, QStringLiteral("Swim"))});
    }

    // Each reaction changes the state first and reports (analytics, message, highlight, the
    // review decision) only what went through.
    void nothingIsReportedOfWhatFailed_data() {
        QTest::addColumn<QString>("flow");
        // The whole log expected at the end. It holds the steps that succeeded before the failure
        // and no entry for the one that failed.
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("delete") << "delete" << QStringList{};
        QTest::newRow("undo of a delete") << "undo delete" << QStringList{"removed"};
        QTest::newRow("undo of a plan") << "undo plan" << QStringList{"planned_for_future"};
        QTest::newRow("undo of an edit") << "undo edit" << QStringList{"edited"};
        QTest::newRow("delete of a habit already gone") << "delete gone" << QStringList{"removed"};
    }
    void nothingIsReportedOfWhatFailed() {
        QFETCH(QString, flow);
        QFETCH(QStringList, actions);
        // Held here as well as by the fixture, so the test can make it refuse in the middle of a
        // flow.
        auto channel = std::make_shared<SwitchableChannel>();
        const Habit withReminder = habit(4, false, {}, {HabitReminderDaily(1, Time(8, 0))});
        f = std::make_unique<StateFixture>(QList<Habit>{habit(1), withReminder}, channel);
        controller = std::make_unique<HabitsListController>(f->state.get(), f->analytics);
        QSignalSpy messages(controller.get(), &HabitsListController::messageRequested);
        QSignalSpy highlights(controller.get(), &HabitsListController::highlightRequested);
        const FutureHabit later(7, QStringLiteral("Later"));

        if (flow == QLatin1String("delete")) {
            // Set after the fixture and controller exist, so that it is the delete which meets the
            // refusal and not the setup.
            channel->refusing = true;
            controller->answerDelete(withReminder, true);
            // The reminder could not be cancelled, so the habit has to remain, with no message
            // offering to undo a delete that did not happen.
            QVERIFY(!f->find(4).isDeleted());
            QVERIFY(messages.isEmpty());
        } else if (flow == QLatin1String("delete gone")) {
            // Deletes once for real and lets the state drop the habit, then asks again with the
            // old copy. The first message is cleared, so an empty spy speaks for the second
            // delete.
            controller->answerDelete(withReminder, true);
            f->state->clearPrevHabits();
            messages.clear();
            controller->answerDelete(withReminder, true);
            QVERIFY(messages.isEmpty());
        } else {
            // The three undo flows first succeed with a working channel, so that there is a token
            // and a state to fall back to.
            if (flow == QLatin1String("undo delete"))
                controller->answerDelete(withReminder, true);
            else if (flow == QLatin1String("undo plan"))
                controller->planForFuture(withReminder, later);
            else
                controller->changeHabit(withReminder,
                                        withReminder.copy({.name = QStringLiteral("Edited")}),
                                        int(HabitChangedType::EDITED));
            // The state the first step left; a failed undo has to leave exactly this.
            const Habit afterFlow = f->find(4);
            channel->refusing = true;
            controller->undo(lastMessage(messages).token);
            QCOMPARE(f->find(4), afterFlow);
            // The undo of a plan has two halves. If the habit cannot come back, the plan must not
            // be gone either, or the user would lose both.
            if (flow == QLatin1String("undo plan"))
                QCOMPARE(f->state->futureHabits(), QList<FutureHabit>{later});
        }
        QCOMPARE(f->habitActions(), actions);
        // The edit highlights the habit when it succeeds, before the channel refuses, so its
        // highlight is expected here. The other flows send none.
        QVERIFY(highlights.isEmpty() || flow == QLatin1String("undo edit"));
    }

    // The fourth open step may ask for a review; a click that did not reach the state does not.
    void aStepClickCountsOnlyWhenItWasSaved_data() {
        QTest::addColumn<bool>("refusing");
        QTest::newRow("saved") << false;
        QTest::newRow("reminders refused") << true;
    }
    void aStepClickCountsOnlyWhenItWasSaved() {
        QFETCH(bool, refusing);
        auto channel = std::make_shared<SwitchableChannel>();
        // Three steps are open already, so the click below makes four. The reminder gives the
        // channel something to refuse.
        const Habit threeOpen = habit(4, false, {1, 1, 1}, {HabitReminderDaily(1, Time(8, 0))});
        f = std::make_unique<StateFixture>(QList<Habit>{threeOpen}, channel);
        controller = std::make_unique<HabitsListController>(f->state.get(), f->analytics);
        channel->refusing = refusing;

        const int step = threeOpen.todayStep();
        // Builds a new habit and leaves the state alone; the state hears of the click in
        // changeHabit.
        const Habit clicked = threeOpen.onStepClicked(step);
        controller->changeHabit(threeOpen, clicked, int(HabitChangedType::UPDATE_PROGRESS));
        // Called after changeHabit, and in the refused row too: the report gets a habit that looks
        // clicked and still has to find that the state never took it.
        controller->reportStepClick(step, clicked);

        QCOMPARE(f->find(4), refusing ? threeOpen : clicked);
        // With the click saved the count goes from three to four and one review event is logged;
        // refused, it stays at three and there is none.
        QCOMPARE(f->analytics->eventsNamed(QStringLiteral("inAppReview")).size(), refusing ? 0 : 1);
        QCOMPARE(f->habitActions(),
                 refusing ? QStringList{} : QStringList{QStringLiteral("update_progress")});
    }

    void anUnknownChangeKindChangesNothing() {
        const Habit before = f->find(1);
        // The habit passed in differs from the stored one, so applying it despite the unknown kind
        // would show in the check below.
        controller->changeHabit(before, before.makeArchived(), 17);
        QCOMPARE(f->find(1), before);
        QVERIFY(f->habitActions().isEmpty());
    }

    void deleteAnswer_data() {
        // Held as a QVariant, so that an answer can be missing or of another type than bool.
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("yes") << QVariant(true) << true;
        QTest::newRow("no") << QVariant(false) << false;
        QTest::newRow("dismissed") << QVariant() << false;
        // QVariant::toBool() gives true for this text and for the number 1 below, so the
        // controller has to look at the type of the answer and not just convert it.
        QTest::newRow("a text that reads true") << QVariant(QStringLiteral("true")) << false;
        QTest::newRow("a number") << QVariant(1) << false;
    }
    void deleteAnswer() {
        QFETCH(QVariant, answer);
        QFETCH(bool, deletes);
        controller->answerDelete(f->find(2), answer);
        QCOMPARE(f->find(2).isDeleted(), deletes);
        QCOMPARE(f->habitActions(),
                 deletes ? QStringList{QStringLiteral("removed")} : QStringList{});
        // The message with its undo comes exactly when a habit was deleted.
        QCOMPARE(messages->isEmpty(), !deletes);
    }

    // The card's delete button only asks; the answer to the question names the habit to delete,
    // which may have changed since.
    void aDeleteIsAskedAndTheAnswerNamesTheHabit() {
        QSignalSpy asked(controller.get(), &HabitsListController::deleteQuestionRequested);
        controller->requestDelete(f->find(2));
        QCOMPARE(asked.count(), 1);
        QVERIFY(!f->find(2).isDeleted());
        // The question travels as the signal's argument and goes back with the answer, so the
        // caller need not remember which habit was meant.
        const auto question = asked.constFirst().at(0).value<DeleteHabitQuestion>();
        QCOMPARE(question.habitName(), QStringLiteral("Habit 2"));
        // Refusing does not use the question up: the same one answered with yes afterwards still
        // deletes.
        controller->answerDeleteQuestion(question, false);
        QVERIFY(!f->find(2).isDeleted());
        controller->answerDeleteQuestion(question, true);
        QVERIFY(f->find(2).isDeleted());
        QCOMPARE(f->habitActions(), QStringList{QStringLiteral("removed")});
    }

    void aQuestionOfNoHabitDeletesNothing() {
        // A question made by default names no habit; even a yes to it has to leave the three
        // habits and the log as they were.
        controller->answerDeleteQuestion(DeleteHabitQuestion(), true);
        QCOMPARE(shownIds(*f->state), (QList<qint64>{1, 2, 3}));
        QVERIFY(f->habitActions().isEmpty());
    }

    void aResetNamesThePenalty_data() {
        QTest::addColumn<bool>("hasPenalty");
        QTest::addColumn<int>("changeType");
        // The texts expected from the notices, in order; an empty list means that no notice may
        // appear.
        QTest::addColumn<QStringList>("notices");
        const auto reset = int(HabitChangedType::RESET);
        QTest::newRow("reset with a penalty") << true << reset << QStringList{"Pay"};
        QTest::newRow("reset without one") << false << reset << QStringList{};
        // Same penalty but another kind of change: having a penalty is not enough, the change has
        // to be a reset.
        QTest::newRow("archived with a penalty")
            << true << int(HabitChangedType::ARCHIVED) << QStringList{};
    }
    void aResetNamesThePenalty() {
        QFETCH(bool, hasPenalty);
        QFETCH(int, changeType);
        QFETCH(QStringList, notices);
        const std::optional<QString> penalty =
            hasPenalty ? std::optional<QString>(QStringLiteral("Pay")) : std::nullopt;
        // The optional is double: the outer one says that the copy sets the penalty, the inner one
        // is its value. Wrapping it keeps the outer one filled even where the row has no penalty.
        const Habit before = habit(4).copy({.penalty = std::make_optional(penalty)});
        start({before});
        // Made after start(), which replaces the controller that init() created.
        QSignalSpy named(controller.get(), &HabitsListController::penaltyNoticeRequested);
        const Habit after =
            changeType == int(HabitChangedType::RESET) ? before.reset() : before.makeArchived();
        controller->changeHabit(before, after, changeType);
        QStringList shown;
        for (const QList<QVariant>& args : named)
            shown.append(args.at(0).toString());
        QCOMPARE(shown, notices);
        // The notice comes on top of the change: the habit is stored as given in the three rows.
        QCOMPARE(f->find(4), after);
    }

    void anUndoneDeleteComesBackAtItsPlaceHighlighted() {
        const Habit second = f->find(2);
        controller->answerDelete(second, true);
        const Message shown = lastMessage(*messages);
        QCOMPARE(shown.text, QStringLiteral("Habit deleted"));
        QCOMPARE(shown.action, QStringLiteral("Undo"));
        QCOMPARE(shown.name, QStringLiteral("undo_delete_habit"));
        // The list has let the card shrink away and dropped the deleted habit.
        f->state->clearPrevHabits();
        // The deleted habit has left the state by now, so the undo cannot just clear a mark on it;
        // it has to bring it back from what it kept.
        QCOMPARE(shownIds(*f->state), (QList<qint64>{1, 3}));

        controller->undo(shown.token);
        // The order counts: the habit returns between 1 and 3, not at the end of the list.
        QCOMPARE(shownIds(*f->state), (QList<qint64>{1, 2, 3}));
        QCOMPARE(f->find(2), second);
        QCOMPARE(highlighted(*highlights), QList<qint64>{2});
        QCOMPARE(f->habitActions(), (QStringList{"removed", "restored"}));
    }

    void onlyTheLastOfTwoQuickDeletesCanBeUndone() {
        controller->answerDelete(f->find(1), true);
        const int first = lastMessage(*messages).token;
        controller->answerDelete(f->find(3), true);
        // The second delete puts its own undo in place of the first, so of the two tokens this one
        // alone still works.
        const int second = lastMessage(*messages).token;

        controller->undo(first);
        QVERIFY(f->find(1).isDeleted());
        // An outdated token passes without effect: no highlight, and habit 1 stays deleted.
        QVERIFY(highlights->isEmpty());
        controller->undo(second);
        QVERIFY(!f->find(3).isDeleted());
        QVERIFY(f->find(1).isDeleted());
        // One "restored" for two undo calls: the outdated one left no trace.
        QCOMPARE(f->habitActions(), (QStringList{"removed", "removed", "restored"}));
    }

    void aPlanForLaterTakesTheHabitOutAndItsUndoPutsItBack() {
        const Habit second = f->find(2);
        const FutureHabit later(7, QStringLiteral("Habit 2"));
        controller->planForFuture(second, later);
        QVERIFY(f->find(2).isDeleted());
        QCOMPARE(f->state->futureHabits(), QList<FutureHabit>{later});
        const Message shown = lastMessage(*messages);
        QCOMPARE(shown.text, QStringLiteral("Habit is planned for future"));
        QCOMPARE(shown.name, QStringLiteral("snackbarHabitPlannedForFuture"));
        // Drops the habit from the list before the undo, as in the test of an undone delete, so
        // that its place has to be found again.
        f->state->clearPrevHabits();

        controller->undo(shown.token);
        QCOMPARE(shownIds(*f->state), (QList<qint64>{1, 2, 3}));
        // The plan stays in the list marked as deleted, so the check looks at the mark and not at
        // an empty list.
        QVERIFY(f->state->futureHabits().constFirst().isDeleted());
        QCOMPARE(highlighted(*highlights), QList<qint64>{2});
        QCOMPARE(f->habitActions(), (QStringList{"planned_for_future", "undo_planned_for_future"}));
    }

    void editResult_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("saved") << "saved" << QStringList{"edited"};
        QTest::newRow("planned") << "planned" << QStringList{"planned_for_future"};
        QTest::newRow("left without saving") << "" << QStringList{};
    }
    void editResult() {
        QFETCH(QString, kind);
        QFETCH(QStringList, actions);
        const Habit before = f->find(2);
        const Habit edited = before.copy({.name = QStringLiteral("Edited")});
        // A result made by default is what the controller gets when the editor is left without
        // saving; it has to change nothing.
        const EditHabitResult result =
            kind == QLatin1String("saved") ? EditHabitResult::saved(edited)
            : kind == QLatin1String("planned")
                ? EditHabitResult::planned(FutureHabit(5, QStringLiteral("Later")))
                : EditHabitResult();
        controller->applyEditResult(before, result);
        QCOMPARE(f->habitActions(), actions);
        if (kind == QLatin1String("saved"))
            QCOMPARE(f->find(2), edited);
        else if (kind == QLatin1String("planned"))
            QVERIFY(f->find(2).isDeleted());
        else
            QCOMPARE(f->find(2), before);
    }

    // While the editor is open the habit may change elsewhere: a reminder marked done, the command
    // line, an undo. Saving then applies what was edited to the habit as it is now, rather than
    // putting back the habit as the editor opened it, and the edit's undo returns to now.
    void anEditOnAHabitChangedMeanwhileKeepsTheChange_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("renamed; tracked meanwhile")
            << QStringLiteral("name") << QStringLiteral("tracked");
        QTest::newRow("fewer steps; tracked meanwhile")
            << QStringLiteral("steps") << QStringLiteral("tracked");
        QTest::newRow("new period; tracked meanwhile")
            << QStringLiteral("period") << QStringLiteral("tracked");
        QTest::newRow("renamed; deleted meanwhile")
            << QStringLiteral("name") << QStringLiteral("deleted");
        QTest::newRow("renamed; archived meanwhile")
            << QStringLiteral("name") << QStringLiteral("archived");
        QTest::newRow("renamed; nothing meanwhile") << QStringLiteral("name") << QStringLiteral("");
    }
    void anEditOnAHabitChangedMeanwhileKeepsTheChange() {
        QFETCH(QString, edit);
        QFETCH(QString, elsewhere);
        const Habit before = f->find(2);
        // Name and letters differ from the opened habit in every row; the steps and period rows
        // change something more on top.
        Habit edited =
            before.copy({.name = QStringLiteral("Edited"), .letters = QStringLiteral("ABC")});
        // Fewer steps than the ten entries of progress the habit starts with, so the saved
        // progress has to be cut.
        if (edit == u"steps")
            edited = edited.changeStepsCount(8);
        else if (edit == u"period")
            // As the editor saves a new period: from the start date it shows.
            edited =
                edited.changePeriod(HabitPeriodSeveralInDays(2, 1)).changeStartDate(before.start());

        // These changes go to the state directly, after the edited habit was built, so the edited
        // habit knows nothing of them.
        if (elsewhere == u"tracked")
            f->state->trackHabitCurrentStep(2, true);
        else if (elsewhere == u"deleted")
            f->state->removeHabit(2);
        else if (elsewhere == u"archived")
            f->state->updateHabit(before.copy({.archived = true}));
        // The habit as the save will find it, and what the undo of the edit has to return to.
        const Habit now = f->find(2);
        // The habit begins with ten entries and tracking adds one; this makes sure that the
        // tracked rows really have something to lose.
        QCOMPARE(now.progress().size(), elsewhere == u"tracked" ? 11 : 10);

        const int shownMessages = int(messages->size());
        // Three versions meet here: before is what the editor opened, edited is what it saved, and
        // the state holds the current one. What differs between the first two is carried over to
        // the third.
        controller->applyEditResult(before, EditHabitResult::saved(edited));
        const Habit saved = f->find(2);
        if (elsewhere == u"deleted") {
            // Nothing comes back, and the message that can undo the delete stays.
            QCOMPARE(saved, now);
            QCOMPARE(messages->size(), shownMessages);
            return;
        }
        QCOMPARE(saved.name(), QStringLiteral("Edited"));
        QCOMPARE(saved.letters(), QStringLiteral("ABC"));
        // The edited habit is not archived, so a true here can come from the change made elsewhere
        // alone.
        QCOMPARE(saved.archived(), elsewhere == u"archived");
        // A new period starts with no progress, eight steps keep the first eight entries of the
        // current progress, and a rename keeps it whole, the entry tracked meanwhile included.
        const QList<int> kept = edit == u"period"  ? QList<int>()
                                : edit == u"steps" ? now.progress().mid(0, 8)
                                                   : now.progress();
        QCOMPARE(saved.progress(), kept);
        QCOMPARE(saved.period(), edited.period());
        QCOMPARE(saved.start(), before.start());
        QCOMPARE(saved.stepsCount(), edited.stepsCount());

        // The undo is not tried for the habit archived meanwhile; the checks for that row end
        // here.
        if (elsewhere == u"archived")
            return;
        // Undoing the edit must not also take back what happened elsewhere, so the expected habit
        // is now and not before.
        controller->undo(lastMessage(*messages).token);
        QCOMPARE(f->find(2), now);
    }

    // The card's edit button goes to the controller, which opens the editor itself and applies
    // what the editor answers when it closes.
    void editOpensTheEditorAndAppliesItsAnswer_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("left without saving") << false;
    }
    void editOpensTheEditorAndAppliesItsAnswer() {
        QFETCH(bool, saved);
        // Works without a window: the test steers by route and answers in place of the editor.
        Navigation navigation(nullptr, f->analytics);
        navigation.start();
        // Has to come before edit(), which opens the editor through it.
        controller->setNavigation(&navigation);
        const Habit before = f->find(2);
        controller->edit(before);
        QCOMPARE(navigation.currentRoute(), Navigation::saveHabitRoute);
        // Opening the editor changes nothing yet; the habit waits for the answer.
        QCOMPARE(f->find(2), before);

        const Habit edited = before.copy({.name = QStringLiteral("Edited")});
        // The two ways out of the editor: closing with a result and going back without one. Both
        // have to report that they went through.
        QVERIFY(saved ? navigation.closeWith(EditHabitResult::saved(edited)) : navigation.back());
        QCOMPARE(f->find(2), saved ? edited : before);
        QCOMPARE(f->habitActions(), saved ? QStringList{"edited"} : QStringList{});
    }

    void expandingLogsBothWays() {
        controller->toggleExpanded(3);
        QVERIFY(f->state->isHabitExpanded(3));
        controller->toggleExpanded(3);
        QVERIFY(!f->state->isHabitExpanded(3));
        // Collapsing is logged under the same action as expanding, so two toggles give the same
        // entry twice.
        QCOMPARE(f->habitActions(), (QStringList{"expanded", "expanded"}));
    }
};

// Runs the tests with a core application and no GUI; a test that needs fonts or windows could not
// be added here without another main.
QTEST_GUILESS_MAIN(TestHabitsListController)
#include "tst_habitslistcontroller.moc"
