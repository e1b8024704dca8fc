/*
 * Takes each new reminder id from the counter stored under key.
 */
#include "habitreminderidprovider.h"

qint64 HabitReminderIdProvider::getNextHabitReminderId() {
    return IdCounter::take(*m_storage, key);
}
