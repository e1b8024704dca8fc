#include "habitreminderidprovider.h"

qint64 HabitReminderIdProvider::getNextHabitReminderId() {
    // Read and write happen in one call on the one application thread, so no id is handed out
    // twice.
    const qint64 id = m_storage->getInt(key).value_or(1);
    m_storage->setInt(key, id + 1);
    return id;
}
