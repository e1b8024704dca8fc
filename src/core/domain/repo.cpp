#include "repo.h"

#include "domain/habitmapper.h"
#include "entity/deletable.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

QString sideFilePath(const QString& folder, const QString& key) {
    const QString date = TestHooks::dateTimeNow().date().toString(Qt::ISODate);
    const QString base = QStringLiteral("TopWork unreadable %1 %2").arg(key, date);
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".json"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).json").arg(base).arg(n));
    return path;
}

// Whole or nothing: the file appears under its name only once every byte is on disk.
bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString errorText(const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    // Unknown period and reminder kinds throw without a message.
    return text.isEmpty() ? QStringLiteral("unknown kind of record") : text;
}

} // namespace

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
    const qint64 id = m_storage->getInt(StorageKeys::nextId).value_or(1);
    m_storage->setInt(StorageKeys::nextId, id + 1);
    return id;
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
    const qint64 id = m_storage->getInt(StorageKeys::nextFutureHabitId).value_or(1);
    m_storage->setInt(StorageKeys::nextFutureHabitId, id + 1);
    return id;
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
        path = sideFilePath(*folder, key);
        if (!writeWholeFile(*path, storageValueToString(*stored).toUtf8())) {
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

Repo::HabitsOrSetAside Repo::getHabitsOrSetAside() const {
    QString error;
    try {
        return {getHabits(), std::nullopt};
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& e) {
        error = errorText(e);
    }
    const std::optional<QString> path = setAsideUnreadable(StorageKeys::habits, error);
    return {{}, SetAside{StorageKeys::habits, path, error}};
}

Repo::FutureHabitsOrSetAside Repo::getFutureHabitsOrSetAside() const {
    QString error;
    try {
        return {getFutureHabits(), std::nullopt};
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& e) {
        error = errorText(e);
    }
    const std::optional<QString> path = setAsideUnreadable(StorageKeys::futureHabits, error);
    return {{}, SetAside{StorageKeys::futureHabits, path, error}};
}
