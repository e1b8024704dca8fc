#pragma once

#include "domain/habitmigrations.h"
#include "domain/storage.h"
#include "domain/storedvalue.h"
#include "entity/futurehabit.h"
#include "entity/habit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// Names of every key the program keeps in the store.
namespace StorageKeys {

inline const QString habits = QStringLiteral("habits");
inline const QString nextId = QStringLiteral("next_id");
inline const QString habitsVersion = QStringLiteral("habits_version");
inline const QString lastShownWhatsNewVersionCode =
    QStringLiteral("last_shown_whats_new_version_code");
inline const QString futureHabits = QStringLiteral("future_habits");
inline const QString nextFutureHabitId = QStringLiteral("next_future_habit_id");
inline const QString isDarkTheme = QStringLiteral("is_dark_theme");
inline const QString colorSchemeIndex = QStringLiteral("color_scheme_index");
inline const QString denseHabits = QStringLiteral("dense_habits");
inline const QString habitsDensityFraction = QStringLiteral("habits_density_fraction");
inline const QString rateUsShowsCount = QStringLiteral("rate_us_shows_count");
inline const QString rateUsDone = QStringLiteral("rate_us_done");
inline const QString animateFinishedHabitBackground =
    QStringLiteral("animate_finished_habit_background");
inline const QString animateOpenCurrentStepBackground =
    QStringLiteral("animate_open_current_step_background");
inline const QString tooltipHabitBackgroundAnimationShown =
    QStringLiteral("KEY_TOOLTIP_HABIT_BACKGROUND_ANIMATION_SHOWN");
inline const QString nextHabitReminderId = QStringLiteral("next_habit_reminder_id");

// All sixteen keys, in the order the backup writes them. No other key is read or written.
inline const QStringList all = {habits,
                                nextId,
                                habitsVersion,
                                lastShownWhatsNewVersionCode,
                                futureHabits,
                                nextFutureHabitId,
                                isDarkTheme,
                                colorSchemeIndex,
                                denseHabits,
                                habitsDensityFraction,
                                rateUsShowsCount,
                                rateUsDone,
                                animateFinishedHabitBackground,
                                animateOpenCurrentStepBackground,
                                tooltipHabitBackgroundAnimationShown,
                                nextHabitReminderId};

// The kind of value each key holds; none for a key that is not the program's.
std::optional<StorageKind> kindOf(const QString& key);

} // namespace StorageKeys

// A stored list could not be read and had to be kept in a side file; the side file could not be
// written, so nothing was changed in the store.
class SetAsideError : public StorageError {
public:
    using StorageError::StorageError;
};

// Reads and writes the habit list (migrating older stored formats on the way in) and hands out
// habit ids.
class HabitsRepo {
public:
    explicit HabitsRepo(std::shared_ptr<Storage> storage);

    // The stored habits, migrated to the current format when stored in an older one; a migrated
    // list is written back together with the current format version. A habit whose id an
    // earlier habit has (and a reminder whose id an earlier reminder has) gets a fresh id from
    // its counter, with a warning, and the list so repaired is written back. Throws
    // StoredFormatError when the stored text cannot be read (see HabitMapper::fromJson for the
    // bounds of what a habit may hold), also for a JSON array or object stored instead of a text.
    QList<Habit> getHabits() const;
    // Writes the whole list; soft-deleted habits are never stored.
    void saveHabits(const QList<Habit>& habits) const;
    qint64 getNextHabitId() const;

private:
    std::shared_ptr<Storage> m_storage;
    // Mutable because migrating draws reminder ids from the store's counter; the repository
    // itself keeps no state.
    mutable HabitMigrations m_habitMigrations;
};

// Every stored list, counter and setting of the program, by name.
class Repo {
public:
    // A stored list that could not be read: `path` is the side file that now holds its text
    // (none for a store that lives in memory), `error` what went wrong while reading.
    struct SetAside {
        // The keys of the two store files, which are set aside as a whole.
        static inline const QString storeFileKey = QStringLiteral("store file");
        static inline const QString storeBackupKey = QStringLiteral("store backup");

        QString key;
        std::optional<QString> path;
        QString error;
    };
    struct HabitsOrSetAside {
        QList<Habit> habits;
        std::optional<SetAside> setAside;
    };
    struct FutureHabitsOrSetAside {
        QList<FutureHabit> futureHabits;
        std::optional<SetAside> setAside;
    };

    explicit Repo(std::shared_ptr<Storage> storage);

    const std::shared_ptr<Storage>& storage() const { return m_storage; }
    const HabitsRepo& habitsRepo() const { return m_habitsRepo; }

    // Throws StoredFormatError when the stored text cannot be read.
    QList<Habit> getHabits() const { return m_habitsRepo.getHabits(); }
    void saveHabits(const QList<Habit>& habits) const { m_habitsRepo.saveHabits(habits); }
    qint64 getNextHabitId() const { return m_habitsRepo.getNextHabitId(); }

    // Throws StoredFormatError when the stored text cannot be read, as getHabits does; ids
    // stored more than once are repaired the same way, from the planned habits' counter.
    QList<FutureHabit> getFutureHabits() const;
    // Writes the whole list; soft-deleted items are never stored.
    void saveFutureHabits(const QList<FutureHabit>& futureHabits) const;
    qint64 getNextFutureHabitId() const;
    // Moves each id counter past the largest id of its kind among the stored records, so that
    // no id is handed out twice even when a counter was lost, damaged or restored from an
    // older backup.
    void keepIdCountersAbove(const QList<Habit>& habits,
                             const QList<FutureHabit>& futureHabits) const;

    bool isDenseHabits() const;
    // The default follows the older compact-layout switch, decided each time the accessor is
    // made: 0.0 when it is on, 1.0 otherwise.
    DoubleStoredValue habitsDensityFraction() const;
    StoredValue<bool> isDark() const;
    IntStoredValue colorSchemeIndex() const;
    BoolStoredValue animateFinishedHabitBackground() const;
    BoolStoredValue animateOpenCurrentStepBackground() const;
    BoolStoredValue rateUsDone() const;
    IntStoredValue rateUsShowsCount() const;
    BoolStoredValue tooltipHabitBackgroundAnimationShown() const;
    qint64 getLastShownWhatsNewVersionCode() const;
    void saveLastShownWhatsNewVersionCode(qint64 code) const;

    // Unreadable stored lists. A text under "habits" or "future_habits" that cannot be read
    // (not JSON, a failed migration, a member of the wrong type or out of bounds, a value that
    // is no text: a number, or a JSON array or object in the file) must neither be lost nor stop
    // the program: its text (for JSON of another kind, the JSON text) is first copied untouched
    // into a side file next to the store ("TopWork unreadable <key> <yyyy-MM-dd>.json", with
    // " (2)", " (3)"… when taken), and only once that copy is safely on disk is the key reset to
    // an empty list ("habits" also gets the current format version, so later saves are not
    // migrated again). Returns the side file's path, none for a store in memory. When the side
    // file cannot be written the store is left untouched and SetAsideError is thrown: stopping
    // with a message beats overwriting data.
    std::optional<QString> setAsideUnreadable(const QString& key, const QString& error) const;

    // The stored lists, or an empty list and the record of what was set aside when the stored
    // text could not be read. Throws SetAsideError as setAsideUnreadable does.
    HabitsOrSetAside getHabitsOrSetAside() const;
    FutureHabitsOrSetAside getFutureHabitsOrSetAside() const;

private:
    std::shared_ptr<Storage> m_storage;
    HabitsRepo m_habitsRepo;
};
