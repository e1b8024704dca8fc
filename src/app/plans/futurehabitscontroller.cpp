/*
 * Carries out what the planned habits list and its dialog ask for, and reports back through
 * signals. Changes to the state go through tryChange, which turns an exception into false, so
 * highlights and the undo offer follow only a change that succeeded. A removal leaves behind a
 * closure and a token, and undo runs that closure only for the latest token. New plans are
 * announced by the state's own signal, which watchState connects, so every switch of state has to
 * call it again.
 */
#include "futurehabitscontroller.h"

#include "appcontext.h"
#include "card/habitsizes.h"
#include "components/reorderdrop.h"
#include "domain/repo.h"
#include "entity/gradients.h"
#include "habits/newhabitflow.h"
#include "l10nbridge.h"
#include "save_habit/formtext.h"
#include "startup/logutil.h"

#include <exception>
#include <stdexcept>
#include <utility>

FutureHabitsController::FutureHabitsController(QObject* parent)
    : QObject(parent) {}

FutureHabitsController::FutureHabitsController(TheState* state,
                                               std::shared_ptr<Analytics> analytics,
                                               std::shared_ptr<Repo> repo,
                                               std::shared_ptr<CrashReporter> crashReporter,
                                               L10nBridge* l10n, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_analytics(std::move(analytics))
    , m_repo(std::move(repo))
    , m_crashReporter(std::move(crashReporter))
    , m_l10n(l10n) {
    watchState();
}

FutureHabitsController::~FutureHabitsController() = default;

// Fills in only what is still unset, so values given through the constructor, a property or a
// setter win over the engine's context.
void FutureHabitsController::componentComplete() {
    const AppContext* context = AppContext::of(this);
    if (!context)
        return;
    if (!m_state) {
        m_state = context->state();
        watchState();
    }
    if (!m_analytics)
        m_analytics = context->analytics();
    if (const std::shared_ptr<Di>& di = context->di()) {
        if (!m_repo)
            m_repo = di->repo();
        if (!m_crashReporter)
            m_crashReporter = di->crashReporter();
    }
    if (!m_l10n)
        m_l10n = context->l10n();
    // Comes last because the flow is handed the state and the analytics when it is built; set up
    // earlier, it would get null ones.
    if (!m_newHabitFlow)
        setNavigation(context->navigation());
}

void FutureHabitsController::setState(TheState* state) {
    if (m_state == state)
        return;
    m_state = state;
    // An undo offered over another state has nothing to put back here.
    m_pendingUndo = nullptr;
    watchState();
    // The flow was built around the previous state, so it goes too. Until setNavigation is called
    // again, makeHabit returns false.
    if (m_newHabitFlow)
        setNavigation(nullptr);
    Q_EMIT stateChanged();
}

void FutureHabitsController::setNavigation(Navigation* navigation) {
    // Deleting a null pointer is harmless, and the QPointer clears itself when the old flow goes.
    // The new flow has this controller as its parent.
    delete m_newHabitFlow;
    m_newHabitFlow =
        navigation ? new NewHabitFlow(m_state, navigation, m_analytics, this) : nullptr;
}

void FutureHabitsController::watchState() {
    // Without this, a plan created in the previous state would still be announced here. On the
    // first call the connection is empty and the disconnect does nothing.
    disconnect(m_createdConnection);
    if (m_state)
        m_createdConnection =
            connect(m_state, &TheState::futureHabitCreated, this,
                    [this](const FutureHabit& plan) { Q_EMIT planCreated(plan.id()); });
}

void FutureHabitsController::logEvent(const QString& action) {
    if (m_analytics)
        m_analytics->logEvent(QStringLiteral("futureHabit"), {{QStringLiteral("action"), action}});
}

// Runs `change` before returning, which is why callers may capture locals by reference and read
// them afterwards. False means either that there is no state or that a std::exception was caught;
// other exception types pass through.
bool FutureHabitsController::tryChange(const char* what, const std::function<void()>& change) {
    if (!m_state)
        return false;
    try {
        change();
        return true;
    } catch (const std::exception& e) {
        LogUtil::d(
            QStringLiteral("%1 failed: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
        return false;
    }
}

// Gives 0 both without a store and when the store throws, so the dialog still gets a plan to work
// with.
qint64 FutureHabitsController::nextPlanId() {
    if (!m_repo)
        return 0;
    try {
        return m_repo->getNextFutureHabitId();
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("getNextFutureHabitId failed: ") + QString::fromUtf8(e.what()));
        return 0;
    }
}

bool FutureHabitsController::canSave(const QString& text) {
    return !text.trimmed().isEmpty();
}

// Trimming comes after the cut, so a cut that lands just behind a blank leaves no blank at the
// end: 127 letters, a space and more text become the 127 letters.
FutureHabit FutureHabitsController::planOf(qint64 id, const QString& text) {
    return FutureHabit(id, fitName(text).trimmed());
}

FutureHabit FutureHabitsController::newPlan() {
    return FutureHabit(nextPlanId(), QString());
}

FutureHabit FutureHabitsController::renamed(const FutureHabit& plan, const QString& text) {
    return planOf(plan.id(), text);
}

QString FutureHabitsController::fitName(const QString& text) {
    return FormText::fitParagraph(text, maxNameLength);
}

QColor FutureHabitsController::colorOf(qint64 planId) {
    // Signed on purpose: with an unsigned count a negative id would be converted to a huge number
    // before the remainder is taken.
    const qint64 count = qint64(RAINBOW.size());
    // Ids come from the store, which may hold a negative one.
    const qint64 index = ((planId % count) + count) % count;
    return QColor::fromRgba(RAINBOW[std::size_t(index)]);
}

qreal FutureHabitsController::nameSize(const QString& name) {
    const QList<qreal> sizes = HabitSizes::notDense().nameSizes();
    const qsizetype length = name.size();
    const qsizetype index = length < 64 ? 0 : length < 128 ? 1 : 2;
    // With fewer than three sizes the last one stands in for the missing ones, and an empty list
    // gives 0.
    return sizes.value(index, sizes.isEmpty() ? 0 : sizes.constLast());
}

QString FutureHabitsController::testErrorPhrase() {
    return QStringLiteral("top work test error");
}

QString FutureHabitsController::nonFatalErrorPhrase() {
    return QStringLiteral("top work test report");
}

// The text must match a phrase exactly, blanks and case included.
void FutureHabitsController::checkDiagnostics(const QString& text) {
    if (text == testErrorPhrase()) {
        // Raised and handled as an unexpected error of the interface is: reported, and the
        // dialog goes on working.
        try {
            throw std::runtime_error("Test error raised from the planned habit dialog");
        } catch (const std::exception& e) {
            const QString report =
                QStringLiteral("Unexpected error: ") + QString::fromUtf8(e.what());
            if (m_crashReporter)
                m_crashReporter->logError(report);
            else
                LogUtil::d(report);
        }
    } else if (text == nonFatalErrorPhrase()) {
        if (m_crashReporter)
            m_crashReporter->logError(text);
    }
}

// Emits nothing itself: planCreated comes from the state's futureHabitCreated signal, so plans
// added elsewhere are announced the same way.
void FutureHabitsController::add(const FutureHabit& plan) {
    if (!m_state || plan.name().trimmed().isEmpty())
        return;
    logEvent(QStringLiteral("created"));
    tryChange("addFutureHabit", [&] { m_state->addFutureHabit(plan); });
}

void FutureHabitsController::update(const FutureHabit& plan) {
    if (!m_state || plan.name().trimmed().isEmpty())
        return;
    logEvent(QStringLiteral("edited"));
    if (tryChange("updateFutureHabit", [&] { m_state->updateFutureHabit(plan); }))
        Q_EMIT highlightRequested(plan.id());
}

void FutureHabitsController::remove(qint64 planId) {
    if (!m_state)
        return;
    const std::optional<FutureHabit> plan = m_state->findFutureHabit(planId);
    // Gone already, or deleted and waiting to shrink away: nothing to delete or to undo.
    if (!plan || plan->isDeleted())
        return;
    // Written inside the change below and kept for the undo, which passes it back to the state
    // with the plan.
    std::optional<qint64> place;
    if (!tryChange("removeFutureHabit", [&] { place = m_state->removeFutureHabit(planId); }))
        return;
    logEvent(QStringLiteral("removed"));
    // Holds a copy of the plan read before the removal, so it is restored as not deleted.
    // Assigning replaces any earlier undo. It must be stored before the message is requested,
    // since a receiver may call undo at once.
    m_pendingUndo = [this, plan = *plan, place] {
        logEvent(QStringLiteral("restored"));
        if (tryChange("restoreFutureHabit", [&] { m_state->restoreFutureHabit(plan, place); }))
            Q_EMIT highlightRequested(plan.id());
    };
    const bool ru = catalogueOf(m_l10n).isRussian();
    Q_EMIT messageRequested(catalogueOf(m_l10n).futureHabitDeleted(),
                            ru ? QStringLiteral("Отмена") : QStringLiteral("Undo"), ++m_undoToken,
                            QStringLiteral("undo_remove_future_habit"));
}

void FutureHabitsController::undo(int token) {
    // After two removals offered with tokens 1 and 2, undo(1) does nothing and undo(2) restores
    // the second plan.
    if (token != m_undoToken || !m_pendingUndo || !m_state)
        return;
    // Taken out first: an undo runs once.
    const std::function<void()> run = std::exchange(m_pendingUndo, nullptr);
    run();
}

bool FutureHabitsController::makeHabit(const FutureHabit& plan) {
    if (!m_newHabitFlow)
        return false;
    // The callback runs later, once the habit is saved, when this controller or its state may be
    // gone. It therefore holds a guarded pointer and a copy of the id, not references.
    QPointer<FutureHabitsController> self(this);
    const qint64 planId = plan.id();
    return m_newHabitFlow->startFromPlan(plan.name(), [self, planId] {
        if (!self || !self->m_state)
            return;
        self->logEvent(QStringLiteral("made_habit"));
        self->tryChange("removeFutureHabit", [&] { self->m_state->removeFutureHabit(planId); });
    });
}

void FutureHabitsController::reorder(int from, int slot) {
    if (!m_state)
        return;
    const int count = int(m_state->futureHabits().size());
    // A slot is a gap between rows, counted while the dragged row is still in place; the state
    // wants the row's final index instead.
    const int to = ReorderDrop::targetAboveFooter(from, slot, count);
    // Dropped where it was: nothing moves and nothing is logged.
    if (from == to)
        return;
    // A stale drag (the list changed under it) moves nothing.
    if (from < 0 || from >= count || to < 0 || to >= count) {
        LogUtil::d(QStringLiteral("Plan reorder refused: from %1 to slot %2 of %3")
                       .arg(from)
                       .arg(slot)
                       .arg(count));
        return;
    }
    if (tryChange("reorderFutureHabit", [&] { m_state->reorderFutureHabit(from, to); }))
        logEvent(QStringLiteral("reordered"));
}

void FutureHabitsController::movePlan(int row, int step) {
    if (!m_state || step == 0)
        return;
    const int count = int(m_state->futureHabits().size());
    // Only the sign of `step` counts, so 5 also moves one place. Row 1 of 4 goes up through slot 0
    // and down through slot 3, the gap behind row 2.
    const int to = row + (step < 0 ? -1 : 1);
    // At either end of the list the move is dropped quietly, before reorder could log it as
    // refused.
    if (row < 0 || row >= count || to < 0 || to >= count)
        return;
    // Up: into the slot of the plan above; down: into the slot after the plan below.
    reorder(row, step < 0 ? to : to + 1);
}
