#pragma once

#include "domain/thestate.h"
#include "entity/futurehabit.h"
#include "entity/habit.h"
#include "habits/edithabitresult.h"
#include "platform/services.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>
#include <optional>

class L10nBridge;
class Navigation;

// The question whether to delete a habit, as the list's controller asks it; the answer goes back
// with the question, which names the habit to delete.
class DeleteHabitQuestion {
    Q_GADGET
    QML_VALUE_TYPE(deleteHabitQuestion)
    Q_PROPERTY(QString habitName READ habitName CONSTANT)

public:
    DeleteHabitQuestion() = default;
    explicit DeleteHabitQuestion(Habit habit)
        : m_habit(std::move(habit)) {}

    const std::optional<Habit>& habit() const { return m_habit; }
    QString habitName() const { return m_habit ? m_habit->name() : QString(); }

private:
    // None for a question made by QML, which deletes nothing.
    std::optional<Habit> m_habit;
};

// What a list of habit cards does with the actions its cards report: it changes the state, logs
// the analytics event, asks for a highlight and offers an undo in a transient message.
class HabitsListController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TheState* state READ state WRITE setState NOTIFY stateChanged)

public:
    // A controller made by QML uses the analytics and catalogue of its engine's context, and its
    // state unless one is set.
    explicit HabitsListController(QObject* parent = nullptr);
    HabitsListController(TheState* state, std::shared_ptr<Analytics> analytics,
                         L10nBridge* l10n = nullptr, QObject* parent = nullptr);

    void classBegin() override {}
    // Its engine's context is known once the object is complete.
    void componentComplete() override;

    TheState* state() const { return m_state; }
    void setState(TheState* state);
    // Where edit() opens the editor; a controller made by QML uses its engine's.
    void setNavigation(Navigation* navigation) { m_navigation = navigation; }

    // A card changed its habit; `changeType` is a HabitChangedType. `before` is the habit as the
    // card showed it, which an undo puts back.
    Q_INVOKABLE void changeHabit(const Habit& before, const Habit& after, int changeType);
    // The edit button of `habit`'s card: opens the habit editor, whose answer goes to
    // applyEditResult.
    Q_INVOKABLE void edit(const Habit& habit);
    // The answer of the habit editor opened from a card: a habit to save, a habit to plan for
    // later, or neither when the editor was left without saving.
    Q_INVOKABLE void applyEditResult(const Habit& before, const EditHabitResult& result);
    // The delete button of `habit`'s card: asks deleteQuestionRequested.
    Q_INVOKABLE void requestDelete(const Habit& habit);
    // The answer of the delete question: only a plain yes deletes.
    Q_INVOKABLE void answerDeleteQuestion(const DeleteHabitQuestion& question,
                                          const QVariant& answer);
    Q_INVOKABLE void answerDelete(const Habit& habit, const QVariant& answer);
    Q_INVOKABLE void planForFuture(const Habit& habit, const FutureHabit& futureHabit);
    Q_INVOKABLE void toggleExpanded(qint64 habitId);
    Q_INVOKABLE void toggleShowAllDates(qint64 habitId);
    // A step of `habit` was clicked and the card reported the clicked habit through
    // changeHabit: the state hears of the click only when that change went through.
    Q_INVOKABLE void reportStepClick(int step, const Habit& habit);
    // A row of the sorting list (every stored habit, archived ones included) dragged from `from`
    // and dropped into `slot`.
    Q_INVOKABLE void reorder(int from, int slot);
    // Moves an active habit past its next active neighbour up (`step` < 0) or down, as a drag
    // there would; the archived habits between them keep their places.
    Q_INVOKABLE void moveHabit(qint64 habitId, int step);
    // Runs the undo offered by the message `token` was handed out with. A message that has been
    // replaced since, or whose habit has changed again since, can no longer undo anything.
    Q_INVOKABLE void undo(int token);
    // Whether the undo handed out with `token` can still run.
    Q_INVOKABLE bool canUndo(int token) const;

Q_SIGNALS:
    void stateChanged();
    void highlightRequested(qint64 habitId);
    // Ask the user `question` and give the answer to answerDeleteQuestion.
    void deleteQuestionRequested(const DeleteHabitQuestion& question);
    // A habit with a penalty is being reset: name the penalty. Nothing waits for an answer; undo
    // is the way back.
    void penaltyNoticeRequested(const QString& penalty);
    // Show `message`, replacing the message on screen; when `undoToken` is not 0, with the
    // action `actionText` that calls undo(undoToken).
    // `name` identifies the message on screen ("undo_delete_habit"); empty when it has none.
    void messageRequested(const QString& message, const QString& actionText, int undoToken,
                          const QString& name);
    // The undo handed out with `undoToken` is gone: its habit changed again, and undoing now
    // would throw that change away. Its message is to lose its action.
    void undoWithdrawn(int undoToken);

private:
    // An undo on offer and what it stands on: the state as the offered change left it.
    struct PendingUndo {
        int token = 0;
        std::function<void()> run;
        // Whether the state still holds what the change made; once it does not, something
        // else has changed the habit, and putting the old version back would lose that.
        std::function<bool(const TheState&)> holds;
    };

    bool ru() const;
    void logHabitEvent(const QString& action);
    // Runs a state change that may fail or be refused; answers whether it went through.
    bool tryChange(const char* what, const std::function<bool()>& change);
    void offerUndo(const QString& message, std::function<void()> undo,
                   std::function<bool(const TheState&)> holds, const QString& name = {});
    void watchState();
    void withdrawStaleUndo();

    QPointer<TheState> m_state;
    std::shared_ptr<Analytics> m_analytics;
    QMetaObject::Connection m_stateConnection;
    QPointer<L10nBridge> m_l10n;
    QPointer<Navigation> m_navigation;
    int m_undoToken = 0;
    std::optional<PendingUndo> m_pending;
};
