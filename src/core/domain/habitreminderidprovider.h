#pragma once

#include "storage.h"

#include <QString>
#include <memory>

// Hands out reminder ids from a counter in the store; ids start at 1 and are never reused.
class HabitReminderIdProvider {
public:
    static inline const QString key = QStringLiteral("next_habit_reminder_id");

    explicit HabitReminderIdProvider(std::shared_ptr<Storage> storage)
        : m_storage(std::move(storage)) {}

    qint64 getNextHabitReminderId();

private:
    std::shared_ptr<Storage> m_storage;
};
