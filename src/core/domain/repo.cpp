#include "repo.h"

#include "domain/habitmapper.h"
#include "domain/sidefile.h"
#include "entity/deletable.h"
#include "startup/logutil.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

const QString emptyList = QStringLiteral("[]");

// The text under a list key; absent (or null) reads as the empty list. A value of another kind
// was not written by this program and counts as unreadable rather than as empty, so it is never
// overwritten unseen: a number or a bool, and just as well a JSON array or object, which the
// store reads as absent (a list put into the file as JSON instead of as a text).
QString listText(const Storage& storage, const QString& key) {
    const std::optional<StorageValue> value = storage.get(key);
    if (!value) {
        if (storage.otherKindText(key))
            throw StoredFormatError(
                ("The value under \"" + key + "\" is not a text but JSON of another kind")
                    .toStdString());
        return emptyList;
    }
    if (!std::holds_alternative<QString>(*value))
        throw StoredFormatError(("The value under \"" + key + "\" is not a text").toStdString());
    return std::get<QString>(*value);
}

// What a side file keeps of the value under `key`: its text, or the JSON text of a value of a
// kind the store cannot hold; none when there is nothing to keep.
std::optional<QString> storedText(const Storage& storage, const QString& key) {
    if (const std::optional<StorageValue> stored = storage.get(key))
        return storageValueToString(*stored);
    return storage.otherKindText(key);
}

// Ids of the counter `key` that no record has: the counter is first moved past the largest of
// the ids `taken`, as Repo::keepIdCountersAbove does, so the fresh ids come the way a new
// record's id does.
class FreshIds {
public:
    FreshIds(Storage& storage, QString key, QSet<qint64> taken)
        : m_storage(storage)
        , m_key(std::move(key))
        , m_taken(std::move(taken)) {
        qint64 largest = 0;
        for (qint64 id : std::as_const(m_taken))
            largest = std::max(largest, id);
        IdCounter::keepAbove(m_storage, m_key, largest);
    }

    qint64 take() {
        qint64 id = IdCounter::take(m_storage, m_key);
        // Only a counter stuck at the largest possible id hands out a taken one. The free ids
        // are then looked for from where the last look ended: every id below it is taken.
        while (m_taken.contains(id))
            id = m_nextFree++;
        m_taken.insert(id);
        return id;
    }

private:
    Storage& m_storage;
    QString m_key;
    QSet<qint64> m_taken;
    qint64 m_nextFree = 1;
};

// Two stored habits with one id are one habit to everything that finds habits by id: an update
// of either replaced both, and one of them was lost. So each habit whose id an earlier habit of
// the list has gets a fresh id, and so does each reminder whose id an earlier reminder has, as
// reminders are scheduled and cancelled by their id. `objects` are the habits' JSON objects, in
// step with `habits`, and are changed along. Answers whether anything changed.
bool giveDuplicateIdsFreshOnes(Storage& storage, JsonList& objects, QList<Habit>& habits) {
    QSet<qint64> habitIds;
    QSet<qint64> reminderIds;
    bool duplicates = false;
    for (const Habit& habit : std::as_const(habits)) {
        if (habitIds.contains(habit.id()))
            duplicates = true;
        habitIds.insert(habit.id());
        for (const HabitReminder& reminder : habit.reminders()) {
            if (reminderIds.contains(reminder.id()))
                duplicates = true;
            reminderIds.insert(reminder.id());
        }
    }
    if (!duplicates)
        return false;

    FreshIds freshHabitIds(storage, StorageKeys::nextId, habitIds);
    FreshIds freshReminderIds(storage, StorageKeys::nextHabitReminderId, reminderIds);
    QSet<qint64> seenHabitIds;
    QSet<qint64> seenReminderIds;
    for (qsizetype i = 0; i < habits.size(); ++i) {
        const Habit& habit = habits.at(i);
        Json& object = objects.at(std::size_t(i));
        bool changed = false;
        if (seenHabitIds.contains(habit.id())) {
            const qint64 id = freshHabitIds.take();
            qWarning().noquote() << QStringLiteral("The stored habits have the id %1 more than "
                                                   "once; habit %2 of the list now has the id %3")
                                        .arg(habit.id())
                                        .arg(i + 1)
                                        .arg(id);
            object["id"] = id;
            changed = true;
        }
        seenHabitIds.insert(habit.id());
        Json& reminders = object["reminders"];
        for (qsizetype k = 0; k < habit.reminders().size(); ++k) {
            const qint64 old = habit.reminders().at(k).id();
            if (seenReminderIds.contains(old)) {
                const qint64 id = freshReminderIds.take();
                qWarning().noquote()
                    << QStringLiteral("The stored habits have the reminder id %1 more than once; "
                                      "reminder %2 of habit %3 of the list now has the id %4")
                           .arg(old)
                           .arg(k + 1)
                           .arg(i + 1)
                           .arg(id);
                reminders.at(std::size_t(k))["id"] = id;
                changed = true;
            }
            seenReminderIds.insert(old);
        }
        if (changed)
            habits[i] = HabitMapper::fromJson(object);
    }
    return true;
}

// The same for planned habits, which have ids of their own counter.
bool giveDuplicateIdsFreshOnes(Storage& storage, QList<FutureHabit>& futureHabits) {
    QSet<qint64> ids;
    bool duplicates = false;
    for (const FutureHabit& futureHabit : std::as_const(futureHabits)) {
        if (ids.contains(futureHabit.id()))
            duplicates = true;
        ids.insert(futureHabit.id());
    }
    if (!duplicates)
        return false;
    FreshIds freshIds(storage, StorageKeys::nextFutureHabitId, ids);
    QSet<qint64> seen;
    for (qsizetype i = 0; i < futureHabits.size(); ++i) {
        const FutureHabit& futureHabit = futureHabits.at(i);
        if (seen.contains(futureHabit.id())) {
            const qint64 id = freshIds.take();
            qWarning().noquote() << QStringLiteral(
                                        "The stored planned habits have the id %1 more than once; "
                                        "planned habit %2 of the list now has the id %3")
                                        .arg(futureHabit.id())
                                        .arg(i + 1)
                                        .arg(id);
            futureHabits[i] = FutureHabit(id, futureHabit.name(), futureHabit.isDeleted());
        }
        seen.insert(futureHabit.id());
    }
    return true;
}

QString errorText(const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    // Unknown period and reminder kinds throw without a message.
    return text.isEmpty() ? QStringLiteral("unknown kind of record") : text;
}

} // namespace

std::optional<StorageKind> StorageKeys::kindOf(const QString& key) {
    static const QHash<QString, StorageKind> kinds = {
        {habits, StorageKind::Text},
        {nextId, StorageKind::Int},
        {habitsVersion, StorageKind::Int},
        {lastShownWhatsNewVersionCode, StorageKind::Int},
        {futureHabits, StorageKind::Text},
        {nextFutureHabitId, StorageKind::Int},
        {isDarkTheme, StorageKind::Bool},
        {colorSchemeIndex, StorageKind::Int},
        {denseHabits, StorageKind::Bool},
        {habitsDensityFraction, StorageKind::Double},
        {rateUsShowsCount, StorageKind::Int},
        {rateUsDone, StorageKind::Bool},
        {animateFinishedHabitBackground, StorageKind::Bool},
        {animateOpenCurrentStepBackground, StorageKind::Bool},
        {tooltipHabitBackgroundAnimationShown, StorageKind::Bool},
        {nextHabitReminderId, StorageKind::Int},
    };
    const auto it = kinds.constFind(key);
    if (it == kinds.constEnd())
        return std::nullopt;
    return *it;
}

HabitsRepo::HabitsRepo(std::shared_ptr<Storage> storage)
    : m_storage(std::move(storage))
    , m_habitMigrations(HabitReminderIdProvider(m_storage)) {}

QList<Habit> HabitsRepo::getHabits() const {
    const QString text = listText(*m_storage, StorageKeys::habits);
    JsonList raw = HabitMapper::parseHabitsJsonString(text);
    const qint64 version = m_storage->getInt(StorageKeys::habitsVersion).value_or(0);
    const bool migrating = version < HabitMigrations::currentVersion;
    if (migrating)
        // Below zero stays below zero: cut to an int, a version far below would wrap around to
        // an older version, whose steps would then change a current list.
        raw = m_habitMigrations.migrate(std::move(raw), int(std::max<qint64>(version, -1)));
    QList<Habit> habits = HabitMapper::fromJsonList(raw);
    const bool renumbered = giveDuplicateIdsFreshOnes(*m_storage, raw, habits);
    // Written only after every step and the mapping succeeded, so a failure leaves the stored
    // list and its version as they were.
    if (migrating || renumbered)
        saveHabits(habits);
    if (migrating)
        m_storage->setInt(StorageKeys::habitsVersion, HabitMigrations::currentVersion);
    return habits;
}

void HabitsRepo::saveHabits(const QList<Habit>& habits) const {
    m_storage->setString(StorageKeys::habits, HabitMapper::toJsonString(filterNotDeleted(habits)));
}

qint64 HabitsRepo::getNextHabitId() const {
    return IdCounter::take(*m_storage, StorageKeys::nextId);
}

Repo::Repo(std::shared_ptr<Storage> storage)
    : m_storage(storage)
    , m_habitsRepo(std::move(storage)) {}

QList<FutureHabit> Repo::getFutureHabits() const {
    QList<FutureHabit> futureHabits =
        FutureHabitMapper::fromJsonString(listText(*m_storage, StorageKeys::futureHabits));
    if (giveDuplicateIdsFreshOnes(*m_storage, futureHabits))
        saveFutureHabits(futureHabits);
    return futureHabits;
}

void Repo::saveFutureHabits(const QList<FutureHabit>& futureHabits) const {
    m_storage->setString(StorageKeys::futureHabits,
                         FutureHabitMapper::toJsonString(filterNotDeleted(futureHabits)));
}

qint64 Repo::getNextFutureHabitId() const {
    return IdCounter::take(*m_storage, StorageKeys::nextFutureHabitId);
}

void Repo::keepIdCountersAbove(const QList<Habit>& habits,
                               const QList<FutureHabit>& futureHabits) const {
    qint64 habitId = 0;
    qint64 reminderId = 0;
    for (const Habit& habit : habits) {
        habitId = std::max(habitId, habit.id());
        for (const HabitReminder& reminder : habit.reminders())
            reminderId = std::max(reminderId, reminder.id());
    }
    qint64 futureHabitId = 0;
    for (const FutureHabit& futureHabit : futureHabits)
        futureHabitId = std::max(futureHabitId, futureHabit.id());
    const std::pair<const QString&, qint64> counters[] = {
        {StorageKeys::nextId, habitId},
        {StorageKeys::nextFutureHabitId, futureHabitId},
        {StorageKeys::nextHabitReminderId, reminderId},
    };
    for (const auto& [key, largest] : counters)
        if (IdCounter::keepAbove(*m_storage, key, largest))
            LogUtil::d(QStringLiteral("Repo: counter \"%1\" moved past the stored id %2")
                           .arg(key, QString::number(largest)));
}

bool Repo::isDenseHabits() const {
    return m_storage->getBool(StorageKeys::denseHabits).value_or(false);
}

DoubleStoredValue Repo::habitsDensityFraction() const {
    return {m_storage, StorageKeys::habitsDensityFraction, isDenseHabits() ? 0.0 : 1.0};
}

StoredValue<bool> Repo::isDark() const {
    return {m_storage, StorageKeys::isDarkTheme, false};
}

IntStoredValue Repo::colorSchemeIndex() const {
    return {m_storage, StorageKeys::colorSchemeIndex, 0};
}

BoolStoredValue Repo::animateFinishedHabitBackground() const {
    return {m_storage, StorageKeys::animateFinishedHabitBackground, true};
}

BoolStoredValue Repo::animateOpenCurrentStepBackground() const {
    return {m_storage, StorageKeys::animateOpenCurrentStepBackground, true};
}

BoolStoredValue Repo::rateUsDone() const {
    return {m_storage, StorageKeys::rateUsDone, false};
}

IntStoredValue Repo::rateUsShowsCount() const {
    return {m_storage, StorageKeys::rateUsShowsCount, 0};
}

BoolStoredValue Repo::tooltipHabitBackgroundAnimationShown() const {
    return {m_storage, StorageKeys::tooltipHabitBackgroundAnimationShown, false};
}

qint64 Repo::getLastShownWhatsNewVersionCode() const {
    return m_storage->getInt(StorageKeys::lastShownWhatsNewVersionCode).value_or(0);
}

void Repo::saveLastShownWhatsNewVersionCode(qint64 code) const {
    m_storage->setInt(StorageKeys::lastShownWhatsNewVersionCode, code);
}

std::optional<QString> Repo::setAsideUnreadable(const QString& key, const QString& error) const {
    const std::optional<QString> stored = storedText(*m_storage, key);
    std::optional<QString> path;
    const std::optional<QString> folder = m_storage->folder();
    if (stored && folder) {
        path = SideFile::freePath(*folder, key);
        if (!SideFile::writeWhole(*path, stored->toUtf8())) {
            throw SetAsideError(
                QStringLiteral("The stored \"%1\" cannot be read and could not be saved to \"%2\"; "
                               "nothing was changed. Make that folder writable and start again.")
                    .arg(key, *path)
                    .toStdString());
        }
    }
    LogUtil::d(QStringLiteral("Repo: set aside unreadable \"%1\" to %2: %3")
                   .arg(key, path.value_or(QStringLiteral("nowhere (store in memory)")), error));
    m_storage->setString(key, emptyList);
    if (key == StorageKeys::habits)
        m_storage->setInt(StorageKeys::habitsVersion, HabitMigrations::currentVersion);
    return path;
}

namespace {

// The list read by `read`, or an empty list and the record of what was set aside when its
// stored text could not be read. Failures of the store itself are not the text's fault and go
// on to the caller.
template <typename T, typename Read>
std::pair<QList<T>, std::optional<Repo::SetAside>> readOrSetAside(const Repo& repo,
                                                                  const QString& key, Read read) {
    QString error;
    try {
        return {read(), std::nullopt};
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& e) {
        error = errorText(e);
    }
    const std::optional<QString> path = repo.setAsideUnreadable(key, error);
    return {{}, Repo::SetAside{key, path, error}};
}

} // namespace

Repo::HabitsOrSetAside Repo::getHabitsOrSetAside() const {
    auto [habits, setAside] =
        readOrSetAside<Habit>(*this, StorageKeys::habits, [this] { return getHabits(); });
    return {std::move(habits), std::move(setAside)};
}

Repo::FutureHabitsOrSetAside Repo::getFutureHabitsOrSetAside() const {
    auto [futureHabits, setAside] = readOrSetAside<FutureHabit>(
        *this, StorageKeys::futureHabits, [this] { return getFutureHabits(); });
    return {std::move(futureHabits), std::move(setAside)};
}
