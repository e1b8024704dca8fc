#pragma once

#include "domain/thestate.h"
#include "entity/futurehabit.h"
#include "entity/habit.h"
#include "platform/services.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>

class L10nBridge;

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

    // A card changed its habit; `changeType` is a HabitChangedType. `before` is the habit as the
    // card showed it, which an undo puts back.
    Q_INVOKABLE void changeHabit(const Habit& before, const Habit& after, int changeType);
    // The answer of the save-habit screen opened from a card: {kind: "saved", habit},
    // {kind: "planned", futureHabit}, or nothing when the screen was left without saving.
    Q_INVOKABLE void applyEditResult(const Habit& before, const QJSValue& result);
    // The answer of the delete question: only a plain yes deletes.
    Q_INVOKABLE void answerDelete(const Habit& habit, const QVariant& answer);
    Q_INVOKABLE void planForFuture(const Habit& habit, const FutureHabit& futureHabit);
    Q_INVOKABLE void toggleExpanded(qint64 habitId);
    Q_INVOKABLE void toggleShowAllDates(qint64 habitId);
    // Runs the undo offered by the message `token` was handed out with. A message that has been
    // replaced since can no longer undo anything.
    Q_INVOKABLE void undo(int token);

Q_SIGNALS:
    void stateChanged();
    void highlightRequested(qint64 habitId);
    // Show `message`, replacing the message on screen; when `undoToken` is not 0, with the
    // action `actionText` that calls undo(undoToken).
    // `name` identifies the message on screen ("undo_delete_habit"); empty when it has none.
    void messageRequested(const QString& message, const QString& actionText, int undoToken,
                          const QString& name);

private:
    bool ru() const;
    void logHabitEvent(const QString& action);
    // Runs a state change that may fail; answers whether it went through.
    bool tryChange(const char* what, const std::function<void()>& change);
    void offerUndo(const QString& message, std::function<void()> undo, const QString& name = {});

    QPointer<TheState> m_state;
    std::shared_ptr<Analytics> m_analytics;
    QPointer<L10nBridge> m_l10n;
    int m_undoToken = 0;
    std::function<void()> m_undo;
};
