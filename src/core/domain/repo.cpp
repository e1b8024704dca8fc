#include "repo.h"

#include "domain/habitmapper.h"
#include "domain/sidefile.h"
#include "entity/deletable.h"
#include "startup/logutil.h"

#include <QHash>

namespace {

const QString emptyList = QStringLiteral("[]");

// The text under a list key; absent reads as the empty list. A value of another kind was not
// written by this program and counts as unreadable rather than as empty, so it is never
// overwritten unseen.
QString listText(const Storage& storage, const QString& key) {
    const std::optional<StorageValue> value = storage.get(key);
    if (!value)
        return emptyList;
    if (!std::holds_alternative<QString>(*value))
        throw StoredFormatError(("The value under \"" + key + "\" is not a text").toStdString());
    return std::get<QString>(*value);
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
        raw = m_habitMigrations.migrate(std::move(raw), int(version));
    QList<Habit> habits = HabitMapper::fromJsonList(raw);
    // Written only after every step and the mapping succeeded, so a failure leaves the stored
    // list and its version as they were.
    if (migrating) {
        saveHabits(habits);
        m_storage->setInt(StorageKeys::habitsVersion, HabitMigrations::currentVersion);
    }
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
    return FutureHabitMapper::fromJsonString(listText(*m_storage, StorageKeys::futureHabits));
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
    const std::optional<StorageValue> stored = m_storage->get(key);
    std::optional<QString> path;
    const std::optional<QString> folder = m_storage->folder();
    if (stored && folder) {
        path = SideFile::freePath(*folder, key);
        if (!SideFile::writeWhole(*path, storageValueToString(*stored).toUtf8())) {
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
