/*
 * Connects a view's backup and restore actions to the program's dump manager. A context must be
 * attached first, either explicitly or found when the component completes. Restoring is a
 * dialogue: restore marks the object busy and stores the manager's answer callback, askToConfirm
 * puts the question, answer passes the reply on, and the result callback clears the busy state and
 * reports the outcome. Callbacks may outlive the view, so they hold guarded pointers rather than
 * this.
 */
#include "dumpactions.h"

#include "appcontext.h"
#include "shell/apptheme.h"
#include "shell/l10nbridge.h"
#include "startup/logutil.h"

DumpActions::DumpActions(QObject* parent)
    : QObject(parent) {}

DumpActions::~DumpActions() {
    *m_alive = false;
}

void DumpActions::componentComplete() {
    // A context attached before completion is kept.
    if (!m_context)
        attach(AppContext::of(this));
}

void DumpActions::attach(AppContext* context) {
    m_context = context;
    Q_EMIT attached();
}

QString DumpActions::versionName() const {
    return m_context && m_context->di() ? m_context->di()->packageInfo.versionName : QString();
}

QString DumpActions::saveFailedText(bool russian) {
    return russian ? QStringLiteral("Не удалось сохранить резервную копию")
                   : QStringLiteral("The backup could not be saved");
}

void DumpActions::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void DumpActions::save() {
    if (!m_context || !m_context->di()) {
        LogUtil::d(QStringLiteral("DumpActions.save: no program to back up"));
        return;
    }
    const std::shared_ptr<Di>& di = m_context->di();
    const AppLocalizations& l10n = catalogueOf(m_context->l10n());
    const QString title = l10n.dump() + QLatin1Char(' ') + di->appNameWithFlavor();
    QPointer<DumpActions> self(this);
    QPointer<AppContext> context(m_context);
    di->dumpManager()->sendDump(title, [self, context](DumpChannel::SaveResult result) {
        // Only a failure is reported here; other results pass without a message.
        if (result != DumpChannel::SaveResult::FAILED || !self)
            return;
        Q_EMIT self->message(
            saveFailedText(context && context->l10n() && context->l10n()->isRussian()));
    });
    // Logged whatever the save's result, which goes to the callback alone.
    if (const std::shared_ptr<Analytics> analytics = m_context->analytics())
        analytics->logEvent(QStringLiteral("dump"),
                            {{QStringLiteral("action"), QStringLiteral("sent")}});
}

void DumpActions::restore() {
    if (m_busy)
        return;
    if (!m_context || !m_context->di()) {
        LogUtil::d(QStringLiteral("DumpActions.restore: no program to restore into"));
        return;
    }
    // Stays set until the result callback runs, so a second restore cannot replace the pending
    // answer of the first.
    setBusy(true);
    QPointer<DumpActions> self(this);
    QPointer<AppContext> context(m_context);
    const std::shared_ptr<bool> alive = m_alive;
    m_context->di()->dumpManager()->restoreDump(
        [self, alive](DumpManager::Answer answer) {
            if (!*alive || !self)
                return; // the view is gone: no question, nothing written
            // Stored before the signal, since a directly connected handler may call answer at
            // once.
            self->m_pendingAnswer = std::move(answer);
            Q_EMIT self->askToConfirm();
        },
        [self, alive, context](RestoreDumpResult result) {
            // The store may have changed whether or not the view is still there, so the program
            // is brought in line through the long-lived context.
            if (context)
                try {
                    // An exception from this block is caught and logged, so the steps after it
                    // still run and the view does not stay busy.
                    if (const std::shared_ptr<Analytics> analytics = context->analytics())
                        analytics->logEvent(
                            QStringLiteral("dump"),
                            {{QStringLiteral("action"),
                              QStringLiteral("restore ") + RestoreDumpResultX::name(result)}});
                    if (result == RestoreDumpResult::SUCCESS) {
                        // Dark flag and colour scheme may have changed with everything else.
                        if (context->theme())
                            context->theme()->reload();
                        if (TheState* state = context->state())
                            state->onDumpRestored();
                    }
                } catch (const std::exception& e) {
                    LogUtil::d(QStringLiteral("DumpActions.restore: ") +
                               QString::fromUtf8(e.what()));
                }
            if (!*alive || !self)
                return;
            // The question is over once a result exists, so a late call to answer does nothing.
            // Busy is cleared before the message goes out, which lets a handler of the message
            // start another restore.
            self->m_pendingAnswer = nullptr;
            self->setBusy(false);
            if (const std::optional<QString> text = RestoreDumpResultX::message(
                    result, catalogueOf(context ? context->l10n() : nullptr)))
                Q_EMIT self->message(*text);
        });
}

void DumpActions::answer(bool goOn) {
    // Taken out of the member before the call, because the call may lead to the result callback,
    // which clears that member. It also means each question is answered once: a second call finds
    // nothing to invoke.
    DumpManager::Answer answer = std::move(m_pendingAnswer);
    m_pendingAnswer = nullptr;
    if (answer)
        answer(goOn);
}
