// Test helper process: writes to a store in a folder until it is killed ("loop"), or writes
// once and quits at once without running destructors ("quit").
#include "domain/storageprefs.h"
#include "startup/logutil.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    if (argc < 3)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLatin1(argv[2]);
    // Kept alive on purpose: only the application's own quit handling may save.
    auto* storage = new std::shared_ptr<Storage>(
        StorageProviderPrefs([dir] { return std::optional<QString>(dir); }).provide());
    auto* prefs = static_cast<StoragePrefs*>(storage->get());

    if (mode == QLatin1String("quit")) {
        QTimer::singleShot(0, &app, [&] {
            (*storage)->setString(QStringLiteral("last"), QStringLiteral("written"));
            QCoreApplication::quit();
        });
        app.exec();
        std::fflush(stdout);
        std::_Exit(0);
    }

    const QString filler(64 * 1024, QLatin1Char('x'));
    qint64 i = prefs->getInt(QStringLiteral("counter")).value_or(0);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &app, [&] {
        ++i;
        (*storage)->setInt(QStringLiteral("counter"), i);
        (*storage)->setString(QStringLiteral("payload"), QString::number(i) + filler);
        (*storage)->setInt(QStringLiteral("check"), i);
        prefs->store().flush();
        std::printf("saved %lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    });
    timer.start(0);
    return app.exec();
}
