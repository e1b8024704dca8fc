// Opening and rewriting the store file at several sizes, against a plain copy of as many bytes.
#include "bench_common.h"
#include "domain/storageprefs.h"
#include "startup/logutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// A realistic store: the habit list as one large JSON text plus a handful of settings keys.
QString habitsText(qint64 targetBytes) {
    // The length is counted in characters, which equals bytes here because the text is plain
    // ASCII. The check comes before a whole habit is added, so the result ends slightly above the
    // target.
    QString text = QStringLiteral("[");
    int id = 1;
    while (text.size() < targetBytes) {
        if (id > 1)
            text += QLatin1Char(',');
        // The marker %1 occurs twice, and the one arg call replaces both, so the id and the number
        // in the name agree.
        text += QStringLiteral(R"({"id":%1,"name":"Habit number %1","motivation":"A reward","penalty":"A penalty","start":20240101,"progress":"1,1,0,1,1,1,1,0,1,1,1,1,1,1,1,0,1,1,1,1,1","maxProgressFraction":0.0,"period":{"type":"several_in_days","days":1,"times":1},"stepsCount":21,"gradientIndex":3,"reminders":[],"letters":"TOPWORK","archived":false})")
                    .arg(id);
        ++id;
    }
    return text + QLatin1Char(']');
}

// Puts a few small keys beside the one large text. main sets one of them, next_habit_id, before
// each timed flush.
void fill(Storage& storage, const QString& habits) {
    storage.setString(QStringLiteral("habits"), habits);
    storage.setInt(QStringLiteral("habits_version"), 4);
    storage.setInt(QStringLiteral("next_habit_id"), 1000);
    storage.setInt(QStringLiteral("next_habit_reminder_id"), 1);
    storage.setBool(QStringLiteral("is_dark_theme"), false);
    storage.setDouble(QStringLiteral("habits_density_fraction"), 0.5);
    storage.setInt(QStringLiteral("color_scheme_index"), 0);
}

double plainCopyMs(const QString& from, const QString& to) {
    QElapsedTimer timer;
    timer.start();
    QFile in(from);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    QFile out(to);
    // Truncating matters because main uses the same target in every turn, and a longer earlier
    // copy would leave its tail behind.
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
    // This moves Qt's buffer to the kernel, and fsync then waits for the device. Without the two,
    // the time would be mostly that of a copy into memory.
    out.flush();
    ::fsync(out.handle());
    return timer.nsecsElapsed() / 1e6;
}

// What opening cannot do without: the file's bytes read and parsed by the JSON library alone.
double readAndParseMs(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    // With these arguments the library throws on malformed text, so the -1 below stands just for
    // valid JSON whose top level is not an object.
    const auto parsed = nlohmann::ordered_json::parse(bytes.cbegin(), bytes.cend());
    // Read before the return, so that freeing the parsed tree is not part of the figure.
    const double ms = timer.nsecsElapsed() / 1e6;
    return parsed.is_object() ? ms : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    const int runs = 15;
    std::printf("%-8s %12s %12s %14s %12s %14s %14s\n", "size", "bytes", "open ms",
                "read+parse ms", "rewrite ms", "rewrite MB/s", "plain copy ms");
    for (const qint64 size : {100LL * 1024, 1024LL * 1024, 10LL * 1024 * 1024}) {
        // A new directory for each size, removed with its files at the end of the turn, so no size
        // opens the store of another.
        QTemporaryDir dir;
        const QString habits = habitsText(size);
        {
            // The enclosing block drops this handle and its StoragePrefs before the timed opens
            // begin.
            auto store = PersistentStore::open(dir.path(), QStringLiteral("TopWork"));
            StoragePrefs storage(store);
            fill(storage, habits);
            store->flush();
        }
        const QString mainPath = dir.filePath(QStringLiteral("TopWork.json"));
        // Taken from the file and not from the requested size: the habit list is a JSON text kept
        // as a string value, so its quotes are escaped and the file grows.
        const qint64 bytes = QFile(mainPath).size();

        QList<double> openMs, parseMs, rewriteMs, copyMs;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            // The directory stays while the store is opened anew, so from the second turn on this
            // reads what the previous turn's flush left.
            auto store = PersistentStore::open(dir.path(), QStringLiteral("TopWork"));
            openMs.append(timer.nsecsElapsed() / 1e6);
            parseMs.append(readAndParseMs(mainPath));

            StoragePrefs storage(store);
            storage.setInt(QStringLiteral("next_habit_id"), 1000 + i);
            // Restarted after the value is set, so the figure is that of the flush alone.
            timer.restart();
            store->flush();
            rewriteMs.append(timer.nsecsElapsed() / 1e6);

            // The copy goes into the store's own directory, so both figures concern the same file
            // system.
            copyMs.append(plainCopyMs(mainPath, dir.filePath(QStringLiteral("copy.json"))));
        }
        const double rewrite = median(rewriteMs);
        // The rate divides the main file's bytes by the seconds of a rewrite: 10485760 bytes in 50
        // ms give 200.0 MB/s. The second file is not added to the bytes, though its writing is in
        // the time.
        std::printf("%-8s %12lld %12.2f %14.2f %12.2f %14.1f %14.2f\n",
                    qPrintable(size >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(size / (1024 * 1024))
                                                   : QStringLiteral("%1 KB").arg(size / 1024)),
                    static_cast<long long>(bytes), median(openMs), median(parseMs), rewrite,
                    bytes / (rewrite / 1000.0) / (1024 * 1024), median(copyMs));
    }
    std::printf("\nrewrite = serialise + write, sync and replace both files (%d runs, medians);\n"
                "read+parse = the main file read and parsed by the JSON library alone;\n"
                "plain copy = read + write + sync of one file of the same size.\n", runs);
    return 0;
}
