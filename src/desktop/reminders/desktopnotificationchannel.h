#pragma once

#include "desktop/reminders/reminderpresenter.h"
#include "platform/services.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

// Keeps the reminder schedules while the program runs and shows each one when it comes due.
// One timer waits for the next due moment; a coarse periodic check and every resume compare the
// wall clock with what was expected, so a sleep or a clock change is caught. A moment that came
// due since the previous look (or, at start, within the last hour) is shown once, unless the
// habit no longer wants it; each schedule is shown at most once per due day.
class DesktopNotificationChannel final : public QObject, public NotificationChannel {
    Q_OBJECT
public:
    // What the habit of a schedule says when its moment comes: none when nothing is to be shown
    // (gone, archived, finished, today's step already open), else the reminder to show.
    using Content = std::function<std::optional<ShownReminder>(const NotificationItem& item)>;
    // The record of what was shown, so that a restart the same day does not show it again.
    struct ShownLog {
        std::function<QStringList()> load;
        std::function<void(const QStringList&)> save;
    };

    static constexpr qint64 catchUpMs = 60 * 60 * 1000;

    // `presenter` is owned by the channel.
    explicit DesktopNotificationChannel(ReminderPresenter* presenter, ShownLog log = {},
                                        int checkIntervalMs = 60 * 1000, QObject* parent = nullptr);

    void setNotification(const NotificationItem& item) override;
    void cancelNotification(qint64 id) override;
    void cancelAllShownNotifications() override;
    void setNotificationsColor(quint32 argb) override;

    // Schedules are only kept until this is called: start-up sets them before the program can
    // answer for its habits.
    void start(Content content);
    // Looks at the clock now: the periodic check, a resume and a due timer all come here.
    void check();

    ReminderPresenter* presenter() const { return m_presenter; }
    bool hasSchedules() const { return !m_items.isEmpty(); }
    QList<NotificationItem> schedules() const { return m_items.values(); }
    std::optional<QDateTime> nextDue() const { return m_nextDue; }
    int dueTimerInterval() const { return m_dueTimer.isActive() ? m_dueTimer.interval() : -1; }

Q_SIGNALS:
    void schedulesChanged();

private:
    void checkSoon();
    void arm(const QDateTime& now);
    static QString shownKey(qint64 id, const QDate& day);
    // Drops what was shown on days after today; true when something went.
    bool forgetShownAfter(const QDate& today);
    void rememberShown(const QString& key, const QDate& today);

    ReminderPresenter* m_presenter;
    ShownLog m_log;
    Content m_content;
    bool m_started = false;
    QHash<qint64, NotificationItem> m_items;
    QSet<QString> m_shown;
    std::optional<QDateTime> m_lastCheck;
    std::optional<QDateTime> m_nextDue;
    QTimer m_dueTimer;
    QTimer m_periodic;
    QTimer m_soon;
};
