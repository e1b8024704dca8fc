#pragma once

#include "domain/thestate.h"
#include "entity/futurehabit.h"
#include "platform/services.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>
#include <optional>

class L10nBridge;
class Navigation;
class NewHabitFlow;
class Repo;

// What the planned habits section does with what its rows and dialog report: it changes the
// state, logs the "futureHabit" analytics event, asks for a highlight and offers an undo.
class FutureHabitsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TheState* state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(int maxNameLength READ maxNameLengthValue CONSTANT)

public:
    // The longest name a plan takes, in UTF-16 units (never cutting a character in two).
    static constexpr int maxNameLength = 128;

    // A controller made by QML uses its engine's state, analytics, catalogue and navigation.
    explicit FutureHabitsController(QObject* parent = nullptr);
    FutureHabitsController(TheState* state, std::shared_ptr<Analytics> analytics,
                           std::shared_ptr<Repo> repo, std::shared_ptr<CrashReporter> crashReporter,
                           L10nBridge* l10n = nullptr, QObject* parent = nullptr);
    ~FutureHabitsController() override;

    void classBegin() override {}
    void componentComplete() override;

    int maxNameLengthValue() const { return maxNameLength; }
    TheState* state() const { return m_state; }
    void setState(TheState* state);
    void setNavigation(Navigation* navigation);

    // The id of a new plan; taken when its dialog opens.
    Q_INVOKABLE qint64 nextPlanId();
    // Whether the dialog's text makes a plan: something besides blanks.
    Q_INVOKABLE static bool canSave(const QString& text);
    // The plan the dialog gives back: its id, the trimmed text, not deleted.
    Q_INVOKABLE static FutureHabit planOf(qint64 id, const QString& text);
    // The dialog keeps the plan it makes as a record, never its id alone: QML numbers hold ids
    // exactly only up to 2^53, and a store may hold larger ones. A new plan, with its id taken:
    Q_INVOKABLE FutureHabit newPlan();
    // The plan `plan` becomes with the dialog's text.
    Q_INVOKABLE static FutureHabit renamed(const FutureHabit& plan, const QString& text);
    // What the dialog's field keeps of a typed or pasted text: one line, at most maxNameLength.
    Q_INVOKABLE static QString fitName(const QString& text);
    // The colour of a plan's row: the rainbow's colours in turn, by id.
    Q_INVOKABLE static QColor colorOf(qint64 planId);
    // The type size of a plan's name: the roomy card's three name sizes, for names of up to 63,
    // 64 to 127, and 128 or more UTF-16 units: a plan's name keeps the large type for longer
    // than a card's name does.
    Q_INVOKABLE static qreal nameSize(const QString& name);
    // The dialog's diagnostics: one phrase raises a test error, which is reported as any
    // unexpected error is; another sends a non-fatal error record. Other texts do nothing.
    Q_INVOKABLE void checkDiagnostics(const QString& text);

    // A plan from the new-plan dialog.
    Q_INVOKABLE void add(const FutureHabit& plan);
    // A plan back from its edit dialog.
    Q_INVOKABLE void update(const FutureHabit& plan);
    // The delete button of a plan's row; the message offers the undo.
    Q_INVOKABLE void remove(qint64 planId);
    // The same for the row's plan, whatever its id.
    Q_INVOKABLE void removePlan(const FutureHabit& plan) { remove(plan.id()); }
    // Runs the undo offered with `token`, unless a later message has replaced it.
    Q_INVOKABLE void undo(int token);
    // Opens the editor for a habit named after the plan; the plan goes only once that habit has
    // been saved.
    Q_INVOKABLE bool makeHabit(const FutureHabit& plan);
    // A row dragged from `from` and dropped into `slot` of the list with its footer row, or moved
    // by the keyboard the same way.
    Q_INVOKABLE void reorder(int from, int slot);
    // Moves the plan of row `row` one place up (`step` < 0) or down, as a drag there would.
    Q_INVOKABLE void movePlan(int row, int step);

    // The text of the diagnostic phrases.
    static QString testErrorPhrase();
    static QString nonFatalErrorPhrase();

Q_SIGNALS:
    void stateChanged();
    void highlightRequested(qint64 planId);
    // A plan was added (here, by the editor's "plan for later", or anywhere else): the list
    // scrolls to the top and highlights it.
    void planCreated(qint64 planId);
    // Show `message`, replacing the message on screen, with the action `actionText` that calls
    // undo(undoToken); `name` identifies the message on screen.
    void messageRequested(const QString& message, const QString& actionText, int undoToken,
                          const QString& name);

private:
    void logEvent(const QString& action);
    void watchState();
    // Runs a change of the state; a failure is logged and the reaction stops there.
    bool tryChange(const char* what, const std::function<void()>& change);

    QPointer<TheState> m_state;
    std::shared_ptr<Analytics> m_analytics;
    std::shared_ptr<Repo> m_repo;
    std::shared_ptr<CrashReporter> m_crashReporter;
    QPointer<L10nBridge> m_l10n;
    QPointer<NewHabitFlow> m_newHabitFlow;
    QMetaObject::Connection m_createdConnection;
    int m_undoToken = 0;
    std::function<void()> m_pendingUndo;
};
