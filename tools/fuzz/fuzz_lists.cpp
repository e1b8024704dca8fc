// A stored habit list at every stored version 0..4, and a planned-habit list, through the
// repository: decode, migrate, map, write back, keep the id counters above the stored ids. An
// unreadable list must end as a set-aside record, never as a crash.
#include "domain/habitmapper.h"
#include "domain/repo.h"
#include "fuzzcommon.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzSetUpOnce();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int version = 0; version <= 5; ++version) {
        auto storage = std::make_shared<StorageMap>();
        const Repo repo(storage);
        if (version <= 4) {
            storage->setString(StorageKeys::habits, text);
            storage->setInt(StorageKeys::habitsVersion, version);
        } else {
            storage->setString(StorageKeys::futureHabits, text);
        }
        const Repo::HabitsOrSetAside habits = repo.getHabitsOrSetAside();
        const Repo::FutureHabitsOrSetAside futureHabits = repo.getFutureHabitsOrSetAside();
        repo.keepIdCountersAbove(habits.habits, futureHabits.futureHabits);
        // What was read is written and read again unchanged.
        if (!habits.setAside) {
            const QString written = HabitMapper::toJsonString(habits.habits);
            const QList<Habit> again =
                HabitMapper::fromJsonList(HabitMapper::parseHabitsJsonString(written));
            if (HabitMapper::toJsonString(again) != written)
                std::abort();
            for (const Habit& habit : habits.habits)
                (void)habit.toString();
        }
        if (!futureHabits.setAside)
            (void)FutureHabitMapper::toJsonString(futureHabits.futureHabits);
    }
    return 0;
}
