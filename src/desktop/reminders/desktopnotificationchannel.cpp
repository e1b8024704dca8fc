#include "desktopnotificationchannel.h"

#include "desktop/reminders/reminderschedule.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"

#include <exception>

namespace {

// A due timer longer than this is re-armed by the periodic check anyway; QTimer takes an int.
constexpr qint64 maxTimerMs = 24LL * 60 * 60 * 1000;
// More entries than any day of reminders can make: the rest of a damaged record is dropped.
constexpr qsizetype maxShownEntries = 10000;

std::optional<QDate> dayOfKey(const QString& key) {
    const qsizetype at = key.indexOf(QLatin1Char('@'));
    if (at < 1)
        return std::nullopt;
    const QDate day = QDate::fromString(key.mid(at + 1), QStringLiteral("yyyyMMdd"));
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

} // namespace

DesktopNotificationChannel::DesktopNotificationChannel(ReminderPresenter* presenter, ShownLog log,
                                                       int checkIntervalMs, QObject* parent)
    : QObject(parent)
    , m_presenter(presenter)
    , m_log(std::move(log)) {
    m_presenter->setParent(this);
    // A long wait on a coarse timer may end minutes late.
    m_dueTimer.setSingleShot(true);
    m_dueTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_dueTimer, &QTimer::timeout, this, &DesktopNotificationChannel::check);
    // The monotonic timers stop while the machine sleeps; the wall clock does not.
    m_periodic.setInterval(checkIntervalMs);
    connect(&m_periodic, &QTimer::timeout, this, &DesktopNotificationChannel::check);
    // Many schedules arrive in one burst (start-up, a restored backup): one look after them.
    m_soon.setSingleShot(true);
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &DesktopNotificationChannel::check);
    if (m_log.load) {
        const QStringList keys = m_log.load();
        for (const QString& key : keys.mid(0, maxShownEntries))
            if (dayOfKey(key))
                m_shown.insert(key);
    }
}

void DesktopNotificationChannel::setNotification(const NotificationItem& item) {
    if (!ReminderSchedule::isValid(item))
        LogUtil::d(QStringLiteral("Reminder schedule %1 names no day and will not be shown: %2")
                       .arg(item.id)
                       .arg(item.toString()));
    m_items.insert(item.id, item);
    checkSoon();
    Q_EMIT schedulesChanged();
}

void DesktopNotificationChannel::cancelNotification(qint64 id) {
    if (m_items.remove(id) == 0)
        return;
    // An archived or deleted habit's reminder on screen would only invite a click that does
    // nothing.
    m_presenter->withdraw(id);
    checkSoon();
    Q_EMIT schedulesChanged();
}

void DesktopNotificationChannel::cancelAllShownNotifications() {
    m_presenter->withdrawAll();
}

void DesktopNotificationChannel::setNotificationsColor(quint32) {
    // Each reminder carries its own habit's colour.
}

void DesktopNotificationChannel::start(Content content) {
    m_content = std::move(content);
    m_started = true;
    m_periodic.start();
    check();
}

void DesktopNotificationChannel::checkSoon() {
    if (m_started)
        m_soon.start();
}

void DesktopNotificationChannel::check() {
    if (!m_started)
        return;
    try {
        const QDateTime now = TestHooks::dateTimeNow();
        // A clock that ran a day or more ahead and is set back (also in the last run) leaves
        // the days it ran ahead in the record, which would keep those days' reminders from
        // showing when the days really come. A small correction across midnight keeps them, so
        // that a reminder just shown does not come twice.
        const bool setBack = m_lastCheck && now.msecsTo(*m_lastCheck) > catchUpMs;
        if ((!m_lastCheck || setBack) && forgetShownAfter(now.date()) && m_log.save)
            m_log.save(QStringList(m_shown.begin(), m_shown.end()));
        const QList<NotificationItem> items = m_items.values();
        for (const NotificationItem& item : items) {
            const std::optional<QDateTime> due = ReminderSchedule::lastDueAtOrBefore(item, now);
            if (!due)
                continue;
            // Only a moment that came due since the last look: a reminder added or moved to a
            // time that has already passed today is not a missed one. At start the last look is
            // unknown, and the hour of catch-up covers a start after the moment.
            if (m_lastCheck && *due <= *m_lastCheck)
                continue;
            if (due->msecsTo(now) > catchUpMs)
                continue;
            const QString key = shownKey(item.id, due->date());
            if (m_shown.contains(key))
                continue;
            // Noted before asking the habit: a reminder skipped because the step was open stays
            // skipped when the step is closed again the same evening.
            rememberShown(key, now.date());
            const std::optional<ShownReminder> reminder = m_content(item);
            if (reminder)
                m_presenter->show(*reminder);
        }
        m_lastCheck = now;
        arm(now);
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("Reminder check failed: ") + QString::fromUtf8(e.what()));
    }
}

void DesktopNotificationChannel::arm(const QDateTime& now) {
    m_nextDue.reset();
    for (const NotificationItem& item : std::as_const(m_items)) {
        const std::optional<QDateTime> next = ReminderSchedule::nextDueAfter(item, now);
        if (next && (!m_nextDue || *next < *m_nextDue))
            m_nextDue = next;
    }
    if (!m_nextDue) {
        m_dueTimer.stop();
        return;
    }
    m_dueTimer.start(int(qBound<qint64>(0, now.msecsTo(*m_nextDue), maxTimerMs)));
}

QString DesktopNotificationChannel::shownKey(qint64 id, const QDate& day) {
    return QString::number(id) + QLatin1Char('@') + day.toString(QStringLiteral("yyyyMMdd"));
}

bool DesktopNotificationChannel::forgetShownAfter(const QDate& today) {
    bool forgot = false;
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        const std::optional<QDate> day = dayOfKey(*it);
        if (day && *day > today) {
            it = m_shown.erase(it);
            forgot = true;
        } else {
            ++it;
        }
    }
    return forgot;
}

void DesktopNotificationChannel::rememberShown(const QString& key, const QDate& today) {
    m_shown.insert(key);
    // Only today's and yesterday's moments can still come due.
    const QDate oldest = today.addDays(-1);
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        const std::optional<QDate> day = dayOfKey(*it);
        if (!day || *day < oldest)
            it = m_shown.erase(it);
        else
            ++it;
    }
    if (m_log.save)
        m_log.save(QStringList(m_shown.begin(), m_shown.end()));
}
