#pragma once

#include "save_habit/savehabitcallbacks.h"

#include <memory>

class Analytics;
class HabitReminderIdProvider;
class Repo;

// The editor's callbacks over the store's id counters and the analytics sink.
class SaveHabitCallbackImpl final : public SaveHabitCallbacks {
public:
    SaveHabitCallbackImpl(std::shared_ptr<Repo> repo,
                          std::shared_ptr<HabitReminderIdProvider> reminderIdProvider,
                          std::shared_ptr<Analytics> analytics);

    qint64 getNextHabitId() override;
    qint64 getNextHabitReminderId() override;
    qint64 getNextFutureHabitId() override;
    // Logs "saveHabit" with the shape of the saved habit, never its texts.
    void onHabitSaved(const Habit& habit) override;

private:
    std::shared_ptr<Repo> m_repo;
    std::shared_ptr<HabitReminderIdProvider> m_reminderIdProvider;
    std::shared_ptr<Analytics> m_analytics;
};
