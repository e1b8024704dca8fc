// Test helper process: owns a store in a folder the way main() owns the container, makes one
// change and at once receives the signal named on the command line ("TERM", "INT" or "HUP").
#include "domain/storageprefs.h"
#include "shell/quitsignals.h"
#include "startup/logutil.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    if (argc < 3)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QByteArray name = argv[2];
    const int signalNumber = name == "TERM"  ? SIGTERM
                             : name == "INT" ? SIGINT
                             : name == "HUP" ? SIGHUP
                                             : 0;
    if (signalNumber == 0)
        return 2;

    const std::shared_ptr<Storage> storage =
        StorageProviderPrefs([dir] { return std::optional<QString>(dir); }).provide();
    const QuitSignals quitSignals;
    QTimer::singleShot(0, &app, [&] {
        storage->setString(QStringLiteral("last"), QStringLiteral("written"));
        // Before the store has had a turn of the event loop to write anything.
        std::raise(signalNumber);
    });
    const int exitCode = app.exec();
    std::printf("quit %d\n", exitCode);
    std::fflush(stdout);
    return exitCode;
}
