/*
 * Builds TheState over a store that is in memory by default, so list tests run without the real
 * clock or real notifications. habit() makes habits counted back from a fixed today; StateFixture
 * writes them to the store and then creates the state on top of it. Tests act through the state
 * and look at the storage, channel and analytics that the fixture shares with it. freezeClock()
 * has to run before anything that depends on the date, or today's step would follow the real day.
 */
#pragma once

// A state over an in-memory store with habits of a fixed day, for the habit list tests.
#include "domain/repo.h"
#include "domain/thestate.h"
#include "platform_stub/platformstub.h"
#include "startup/testhooks.h"

#include <QList>
#include <memory>

namespace habitstest {

// Must be the same day as in freezeClock(), as habit() counts its start back from here.
inline const GDate today(2023, 3, 15);

inline void freezeClock() {
    TestHooks::dateTimeNow = [] { return QDateTime(QDate(2023, 3, 15), QTime(9, 0)); };
}

// A daily habit started ten days ago, with steps 0..9 open unless said otherwise.
inline Habit habit(qint64 id, bool archived = false, QList<int> progress = QList<int>(10, 1),
                   QList<HabitReminder> reminders = {}) {
    // The start is 5 March and the default progress fills steps 0 to 9, which leaves today's step
    // 10 closed.
    return Habit(HabitFields{.id = id,
                             .name = QStringLiteral("Habit %1").arg(id),
                             .start = today.subtractDays(10),
                             .progress = std::move(progress),
                             .period = HabitPeriodSeveralInDays(1, 1),
                             .reminders = std::move(reminders),
                             .letters = QStringLiteral("TOPWORK"),
                             .archived = archived});
}

inline QList<qint64> ids(const QList<Habit>& habits) {
    QList<qint64> result;
    for (const Habit& h : habits)
        result.append(h.id());
    return result;
}

// A notification channel that refuses to schedule anything.
class FailingChannel final : public NotificationChannel {
public:
    void setNotification(const NotificationItem&) override {
        throw std::runtime_error("channel down");
    }
    void cancelNotification(qint64) override { throw std::runtime_error("channel down"); }
    void cancelAllShownNotifications() override {}
    void setNotificationsColor(quint32) override {}
};

// The services of one run over one store.
struct StateFixture {
    std::shared_ptr<Storage> storage;
    std::shared_ptr<NotificationChannel> channel;
    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
    // Declared last, so it is destroyed first, while the fixture still holds the services above.
    std::unique_ptr<TheState> state;

    explicit StateFixture(const QList<Habit>& habits,
                          std::shared_ptr<NotificationChannel> notificationChannel =
                              std::make_shared<NotificationChannelStub>(),
                          std::shared_ptr<Storage> storeToUse = std::make_shared<StorageMap>())
        : storage(std::move(storeToUse))
        , channel(std::move(notificationChannel)) {
        store(habits);
        state = std::make_unique<TheState>(
            std::make_shared<Repo>(storage), std::make_shared<NotificationsFacade>(channel),
            PackageInfo{QStringLiteral("1.24.1"), 73}, analytics,
            std::make_shared<FeatureManager>(true), std::make_shared<InAppReviewStub>(),
            std::make_shared<InAppUpdateStub>());
        // Drops the events of the start-up, so tests count only what they caused.
        analytics->events.clear();
    }

    void store(const QList<Habit>& habits) const {
        Repo(storage).saveHabits(habits);
        storage->setInt(StorageKeys::habitsVersion, 4);
    }

    // value() throws when the id is unknown, so a missing habit ends the test instead of giving an
    // empty one.
    Habit find(qint64 id) const { return state->findHabit(id).value(); }

    // The "action" parameters of the "habit" events so far.
    QStringList habitActions() const {
        // value(0) takes the first parameter by position and gives an empty pair when an event has
        // none.
        QStringList actions;
        for (const AnalyticsRecorder::Event& event : analytics->eventsNamed(QStringLiteral("habit")))
            actions.append(event.parameters.value(0).second);
        return actions;
    }
};

} // namespace habitstest
