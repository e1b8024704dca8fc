// Loading the habit list (parse + map, and with a migration from version 3) and saving one step
// click through the state until both store files are rewritten.
#include "bench_common.h"
#include "domain/habitmapper.h"
#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "domain/thestate.h"
#include "platform_stub/platformstub.h"
#include "startup/logutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Times generated lists of 100, 1000 and 5000 habits on two paths. benchLoad gives a HabitsRepo
// the text in the current format and then in version 3, over an in-memory StorageMap, so no file
// is involved. benchUpdate puts such a list into a PersistentStore in a temporary directory, sets
// up a TheState over it with stub services, and turns the event loop by hand after each click,
// because the rewrite is queued there.
constexpr int steps = 100;

// A habit a long-time user has: a hundred steps mostly done, two reminders, real texts.
Habit sampleHabit(qint64 id) {
    // One entry fewer than there are steps: the start lies 99 days back and entries 0 to 98 are
    // filled, which leaves step 99, today's, for benchUpdate to click.
    QList<int> progress;
    // One step in five is open, at places that shift with the id: for habit 1, i = 2 gives 15 and
    // so a 0, and the next is i = 7 with 50.
    for (int i = 0; i < steps - 1; ++i)
        progress.append((i * 7 + int(id)) % 5 == 0 ? 0 : 1);
    // Reminder ids stay unique across the list: habit 3 gets 6 and 7, habit 4 gets 8 and 9.
    return Habit(HabitFields{
        .id = id,
        .name = QStringLiteral("Habit number %1, every morning").arg(id),
        .motivation = QStringLiteral("A trip to the sea"),
        .penalty = std::nullopt,
        .start = GDate::today().subtractDays(steps - 1),
        .progress = progress,
        .maxProgressFraction = 0.42,
        .period = HabitPeriodSeveralInDays(1, 1),
        .stepsCount = steps,
        .gradientIndex = int(id % 48),
        .reminders = {HabitReminderDaily(id * 2, Time(7, 30)),
                      HabitReminderAtDayOfWeek(id * 2 + 1, 3, Time(20, 0))},
        .letters = QStringLiteral("TOPWORK"),
    });
}

// Ids run from 1 to count without gaps, which is why benchUpdate can count on finding the habit
// count / 2.
QList<Habit> sampleHabits(int count) {
    QList<Habit> habits;
    habits.reserve(count);
    for (int i = 1; i <= count; ++i)
        habits.append(sampleHabit(i));
    return habits;
}

// The same list as version 3 stored it: progress as digits, a once-a-day period of the old
// kind, a creation date and no step count.
QString version3Text(const QList<Habit>& habits) {
    Json list = Json::array();
    for (const Habit& habit : habits) {
        Json object = HabitMapper::toJson(habit);
        std::string digits;
        // One character per step, so this holds for values from 0 to 9; sampleHabit produces just
        // 0 and 1. Progress 1, 1, 0 becomes the text 110.
        for (int items : habit.progress())
            digits += char('0' + items);
        object["progress"] = digits;
        object["period"] = Json{{"type", 2}, {"days", 1}};
        object["created"] = habit.start().toDayInt();
        object.erase("stepsCount");
        list.push_back(object);
    }
    return dumpJson(list);
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

void benchLoad(int count) {
    const QList<Habit> habits = sampleHabits(count);
    const QString v4 = HabitMapper::toJsonString(habits);
    const QString v3 = version3Text(habits);
    // Both counts are odd, so the median is a real sample and not the mean of two.
    const int runs = count >= 5000 ? 7 : 15;
    QList<double> parseMap, migrate;
    for (int i = 0; i < runs; ++i) {
        auto storage = std::make_shared<StorageMap>();
        storage->setString(StorageKeys::habits, v4);
        storage->setInt(StorageKeys::habitsVersion, 4);
        // The storage is filled before the clock starts, so the figure covers building the repo
        // and reading the habits, not storing the text.
        QElapsedTimer timer;
        timer.start();
        const QList<Habit> loaded = HabitsRepo(storage).getHabits();
        parseMap.append(msSince(timer));
        Q_ASSERT(loaded.size() == count);

        // The text and its version number have to change together, since the number tells the repo
        // how to read the text.
        storage->setString(StorageKeys::habits, v3);
        storage->setInt(StorageKeys::habitsVersion, 3);
        // This figure includes writing the converted list back to the map, which the plain load
        // above does not have to do.
        timer.restart();
        const QList<Habit> migrated = HabitsRepo(storage).getHabits();
        migrate.append(msSince(timer));
        // The migration writes the list back in the current format.
        Q_ASSERT(migrated.size() == count && storage->getInt(StorageKeys::habitsVersion) == 4);
    }
    std::printf("%-7d %12lld %14.2f %20.2f\n", count, qint64(v4.toUtf8().size()), median(parseMap),
                median(migrate));
}

void benchUpdate(int count) {
    QTemporaryDir dir;
    auto storage =
        StorageProviderPrefs([&] { return std::optional<QString>(dir.path()); }).provide();
    // The cast is unchecked: it relies on the provider handing out a StoragePrefs. The store
    // itself is needed for flush and for the rewrite counters.
    PersistentStore& store = static_cast<StoragePrefs&>(*storage).store();
    HabitsRepo(storage).saveHabits(sampleHabits(count));
    // Marks the list as current, so that the state loads it without a migration. The flush then
    // puts this first content on disk before any click is timed.
    storage->setInt(StorageKeys::habitsVersion, 4);
    store.flush();

    TheState state(
        std::make_shared<Repo>(storage),
        std::make_shared<NotificationsFacade>(std::make_shared<NotificationChannelStub>()),
        PackageInfo{QStringLiteral("bench"), 1}, std::make_shared<AnalyticsStub>(),
        std::make_shared<FeatureManager>(true), std::make_shared<InAppReviewStub>(),
        std::make_shared<InAppUpdateStub>());
    state.setOnHabitsListUpdated([] {});
    // Runs what the set-up has queued, so that it does not fall into the first timed click.
    QCoreApplication::processEvents();

    const qint64 middleId = count / 2;
    const int step = steps - 1;
    QList<double> inMemory, uiThread, onDisk, toJson, dump;
    for (int i = 0; i < 41; ++i) {
        // The habit is fetched again in each turn, so the click builds on what the previous turn
        // saved.
        const Habit clicked = state.findHabit(middleId)->onStepClicked(step);
        // Has to be read before the update; the second wait below recognises the finished rewrite
        // by the count having moved on from this value.
        const int rewritesBefore = store.rewriteCount();
        QElapsedTimer timer;
        timer.start();
        state.updateHabit(clicked);
        // The three readings come from one timer that is not restarted, so each contains the one
        // before. With 1, 4 and 10 ms, queueing and serialising took 3 ms and the writer thread 6
        // ms.
        const double saved = msSince(timer);
        // The rewrite is queued on the event loop, as after a click in the window: the map is
        // serialised there and handed to the writer thread.
        while (store.isRewritePending())
            QCoreApplication::processEvents();
        const double handedOver = msSince(timer);
        // No longer pending means handed over, not yet written, so the end is told by the count.
        // Both waits spin without sleeping, which keeps a sleep interval out of the readings.
        while (store.rewriteCount() == rewritesBefore)
            QCoreApplication::processEvents();
        inMemory.append(saved);
        uiThread.append(handedOver);
        onDisk.append(msSince(timer));

        // The two serialisations inside those figures, measured apart.
        timer.restart();
        // Done after the click's last reading, so this extra work is not counted in it.
        const QString text = HabitMapper::toJsonString(state.habitsToShow());
        toJson.append(msSince(timer));
        timer.restart();
        const QByteArray bytes = store.serialized();
        dump.append(msSince(timer));
        Q_UNUSED(text);
        Q_UNUSED(bytes);
    }
    std::printf("%-7d %12lld %12.2f %14.2f %12.2f %14.2f %14.2f\n", count,
                qint64(QFile(store.mainPath()).size()), median(inMemory), median(uiThread),
                median(onDisk), median(toJson), median(dump));
}

} // namespace

int main(int argc, char* argv[]) {
    // benchUpdate turns the event loop, which needs an application object.
    QCoreApplication app(argc, argv);
    LoggerHolder::install(std::make_shared<LoggerNothing>());

    std::printf("Load of the habit list, %d steps per habit (median ms)\n", steps);
    std::printf("%-7s %12s %14s %20s\n", "habits", "json bytes", "parse + map",
                "migrate 3->4 + map");
    for (int count : {100, 1000, 5000})
        benchLoad(count);

    std::printf("\nOne step click saved through TheState::updateHabit (median ms)\n");
    std::printf("%-7s %12s %12s %14s %12s %14s %14s\n", "habits", "file bytes", "updateHabit",
                "UI thread", "on disk", "(list->json)", "(store->text)");
    for (int count : {100, 1000, 5000})
        benchUpdate(count);
    std::printf("\nUI thread = updateHabit + serialising the store on the event loop; on disk = until "
                "the writer thread has replaced and synced both files.\n");
    return 0;
}
