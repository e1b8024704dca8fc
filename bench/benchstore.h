#pragma once

// Stores of many habits for the interface benchmarks.
#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "entity/habit.h"

#include <QDir>
#include <QList>
#include <QString>

// A varied list of daily habits, each with part of its steps open.
inline QList<Habit> benchHabits(int count) {
    const GDate today = GDate::today();
    QList<Habit> habits;
    for (int i = 0; i < count; ++i) {
        const int started = 3 + i % 17;
        QList<int> progress;
        for (int step = 0; step < started; ++step)
            progress.append((step + i) % 4 == 0 ? 0 : 1);
        habits.append(Habit(HabitFields{
            .id = i + 1,
            .name = QStringLiteral("Habit number %1 of the benchmark").arg(i + 1),
            .motivation = QStringLiteral("A reward"),
            .start = today.subtractDays(started),
            .progress = progress,
            .period = HabitPeriodSeveralInDays(1, 1),
            .stepsCount = 21,
            .gradientIndex = i % 20,
            .letters = QStringLiteral("TOPWORK"),
        }));
    }
    return habits;
}

// A documents folder whose store holds `count` habits and no what's-new header.
inline void fillStore(const QString& documents, int count) {
    QDir().mkpath(documents);
    auto store = PersistentStore::open(documents, StorageProviderPrefs::storeName);
    auto storage = std::make_shared<StoragePrefs>(store);
    Repo repo(storage);
    repo.saveHabits(benchHabits(count));
    storage->setInt(StorageKeys::habitsVersion, 4);
    repo.saveLastShownWhatsNewVersionCode(1000000);
    store->flush();
}
