#include "desktopreminders.h"

#include "domain/thestate.h"
#include "entity/gradients.h"
#include "entity/progress.h"
#include "platform_stub/desktopprefs.h"
#include "startup/logutil.h"

#include <QGuiApplication>
#include <QPointer>
#include <exception>

#if defined(Q_OS_LINUX)
#include "desktop/reminders/freedesktopnotifier.h"
#include <QDBusConnection>
#endif

namespace {

#if defined(Q_OS_WIN)
// Windows shows a reminder as the tray icon's message; a click on it opens the window. The
// message has no buttons, so "Mark done" is left to the window.
class TrayMessagePresenter final : public ReminderPresenter {
public:
    explicit TrayMessagePresenter(TrayResident* tray)
        : m_tray(tray) {
        connect(tray, &TrayResident::messageClicked, this, &ReminderPresenter::openRequested);
    }
    bool show(const ShownReminder& reminder) override {
        return m_tray && m_tray->showMessage(reminder.title, reminder.body);
    }
    // A message already shown is left alone: the channel's withdraw calls end here.
    void withdraw(qint64) override {}
    void withdrawAll() override {}

private:
    // Qt clears this pointer when the tray is destroyed, after which show() answers false.
    QPointer<TrayResident> m_tray;
};
#endif

DesktopNotificationChannel::ShownLog prefsLog() {
    return {&DesktopPrefs::shownReminders, &DesktopPrefs::setShownReminders};
}

} // namespace

DesktopReminders::DesktopReminders(std::function<bool()> russian, QObject* parent)
    : QObject(parent)
    , m_russian(std::move(russian)) {
    // The channel does not exist yet here, so the lambda reads m_channel when it is called and
    // answers false while it is null.
    m_tray = new TrayResident([this] { return m_channel && m_channel->hasSchedules(); }, m_russian,
                              this);
    connect(m_tray, &TrayResident::openRequested, this, &DesktopReminders::openRequested);
    ReminderPresenter* presenter = nullptr;
#if defined(Q_OS_LINUX)
    presenter = new FreedesktopNotifier([] { return QDBusConnection::sessionBus(); },
                                        QGuiApplication::applicationDisplayName());
#elif defined(Q_OS_WIN)
    presenter = new TrayMessagePresenter(m_tray);
#endif
    // Without a presenter m_channel stays null, which is why the other methods test it before use.
    if (!presenter)
        return;
    // No QObject parent is given: the shared pointer, also handed out by channel(), decides the
    // lifetime. The channel makes the presenter its own child.
    m_channel = std::make_shared<DesktopNotificationChannel>(presenter, prefsLog());
    connect(presenter, &ReminderPresenter::openRequested, this, &DesktopReminders::openRequested);
    connect(m_channel.get(), &DesktopNotificationChannel::schedulesChanged, this,
            &DesktopReminders::watchSleepWhenScheduled);
}

void DesktopReminders::start(TheState* state) {
    if (!m_channel)
        return;
    startFor(m_channel.get(), state, m_russian);
    watchSleepWhenScheduled();
}

void DesktopReminders::watchSleepWhenScheduled() {
#if defined(Q_OS_LINUX)
    // After a sleep the timers resume late; the wall clock says what was missed. Watched from the
    // first scheduled reminder on: with nothing to remind of, the system bus is never reached.
    if (m_watchingSleep || !m_channel || !m_channel->hasSchedules())
        return;
    // Never cleared, so later schedule changes do not subscribe again. The slot below is bound by
    // its text: renaming onPrepareForSleep would still compile but end the calls.
    m_watchingSleep = true;
    QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(onPrepareForSleep(bool)));
#endif
}

void DesktopReminders::startFor(DesktopNotificationChannel* channel, TheState* state,
                                std::function<bool()> russian) {
    if (!state)
        return;
    // Never closes a step that is already open: the reminder may be older than the last click.
    // A habit whose reminders cannot be set is left as it is; the failure stays here, out of
    // the event loop.
    connect(channel->presenter(), &ReminderPresenter::markDoneRequested, state,
            [state](qint64 habitId) {
                try {
                    state->trackHabitCurrentStep(habitId, true);
                } catch (const std::exception& e) {
                    LogUtil::d(QStringLiteral("Mark done failed for habit %1: ").arg(habitId) +
                               QString::fromUtf8(e.what()));
                }
            });
    channel->start(contentFor(state, std::move(russian)));
}

void DesktopReminders::attachWindow(QWindow* window) {
    m_tray->attachWindow(window);
}

void DesktopReminders::onPrepareForSleep(bool sleeping) {
    // The signal carries true before the sleep and false after it.
    if (!sleeping && m_channel)
        m_channel->check();
}

DesktopNotificationChannel::Content DesktopReminders::contentFor(TheState* state,
                                                                 std::function<bool()> russian) {
    // The channel keeps this callback, so the state is held weakly and a destroyed one yields no
    // reminder.
    return [state = QPointer<TheState>(state), russian = std::move(russian)](
               const NotificationItem& item) -> std::optional<ShownReminder> {
        if (!state)
            return std::nullopt;
        const std::optional<Habit> habit = state->findHabit(item.habitId);
        if (!habit || habit->isDeleted() || habit->archived() || habit->isFinished())
            return std::nullopt;
        const int step = habit->todayStep();
        // With 21 steps and a todayStep() of 21 the range test fails, isStepOpen is not asked, and
        // the reminder is shown.
        if (step >= 0 && step < habit->stepsCount() && ProgressX::isStepOpen(*habit, step))
            return std::nullopt;
        // Asked for each reminder, so a changed language applies from the next one; an empty
        // function means English.
        const bool ru = russian && russian();
        ShownReminder reminder;
        reminder.id = item.id;
        reminder.habitId = item.habitId;
        reminder.title = item.contentTitle;
        reminder.body = ru ? QStringLiteral("Пора сделать шаг") : QStringLiteral("Time for a step");
        reminder.markDoneLabel = ru ? QStringLiteral("Отметить") : QStringLiteral("Mark done");
        reminder.color = startColor(habit->gradientIndex());
        return reminder;
    };
}
