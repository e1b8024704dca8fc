/*
 * Turns the command line into a request, serves it without a window and gives back the exit code.
 * Parsing only sorts and checks the arguments; runCommandLine() then prints help or a refusal at
 * once, or finds the store's folder for a list or track request. Such a request is first offered
 * to a running copy over its socket, and the store is opened here only when no copy answers and
 * its lock is taken or cannot be made. Both ways ask for the same method names. Answers go to
 * stdout and problems to stderr, so a script can read the JSON unmixed.
 */
#include "commandline.h"

#include "desktop/singleinstance.h"
#include "domain/storageprefs.h"
#include "entity/habit.h"
#include "platform_stub/platformstub.h"
#include "startup/di.h"
#include "widget/habitsrequesthandler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <exception>

namespace {

// Long enough for a starting window to open its store and listen, short enough for a script.
constexpr int busyWaitMs = 5000;

void printErr(const QString& text) {
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

void printOut(const QString& text) {
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

Json habitIdArguments(qint64 habitId) {
    Json arguments = Json::object();
    arguments["habitId"] = habitId;
    return arguments;
}

// The handler's trackHabit request carries a token to be handed back to whoever asked. Nobody
// waits for it here, so a fixed text serves every run.
Json trackArguments(qint64 habitId) {
    Json arguments = habitIdArguments(habitId);
    arguments["token"] = "command-line";
    return arguments;
}

QString noHabit(qint64 habitId) {
    return QStringLiteral("Top Work: no habit with id %1").arg(habitId);
}

// Through the running copy; none when there is none.
std::optional<int> viaRunningCopy(const CommandLineOptions& options, const QString& serverName) {
    if (options.mode == CommandLineOptions::Mode::ListJson) {
        // No answer means no copy is listening, which is not an error: the none sends
        // runCommandLine() on to the lock.
        const auto answer =
            callRunningInstance(serverName, {QStringLiteral("getHabitsListWidgetData"), nullptr});
        if (!answer)
            return std::nullopt;
        // Anything but a text counts as a failure, so the get<std::string>() below cannot throw on
        // a value of another type.
        if (answer->error || !answer->value.is_string()) {
            printErr(QStringLiteral("Top Work: the running copy could not answer: ") +
                     (answer->error ? answer->error->message : QString()));
            return ExitCode::storeUnavailable;
        }
        printOut(QString::fromStdString(answer->value.get<std::string>()));
        return ExitCode::done;
    }
    // Asked first so that an unknown id ends with exit code 1, apart from the failures of
    // tracking, which end with 2.
    const auto known = callRunningInstance(
        serverName, {QStringLiteral("hasHabit"), habitIdArguments(options.habitId)});
    if (!known)
        return std::nullopt;
    // Only a plain false refuses the id. An error, or any other value, goes on to trackHabit,
    // whose own answer then decides.
    if (!known->error && known->value == Json(false)) {
        printErr(noHabit(options.habitId));
        return ExitCode::refused;
    }
    const auto tracked = callRunningInstance(
        serverName, {QStringLiteral("trackHabit"), trackArguments(options.habitId)});
    if (tracked && tracked->error && tracked->error->code == QLatin1String("not-saved")) {
        printErr(QStringLiteral("Top Work: ") + tracked->error->message);
        return ExitCode::storeUnavailable;
    }
    // Unlike above, a missing answer is a failure here and not none. The copy was there a moment
    // ago and may have tracked the habit before it fell silent; a none would make runCommandLine()
    // ask again and could open a second item.
    if (!tracked || tracked->error) {
        printErr(QStringLiteral("Top Work: the running copy could not track the habit") +
                 (tracked && tracked->error ? QStringLiteral(": ") + tracked->error->message
                                            : QString()));
        return ExitCode::storeUnavailable;
    }
    return ExitCode::done;
}

std::shared_ptr<Platform> platformOver(const Env& env, const QString& folder) {
    // The locator answers with the folder already found, so the store that is opened is the one
    // whose lock was chosen, and the folder is not looked up again.
    const StorageProviderPrefs::DocumentsLocator locator = [folder] { return folder; };
#ifdef Q_OS_WIN
    return std::make_shared<PlatformWindows>(env, nullptr, locator);
#else
    return std::make_shared<PlatformLinux>(env, nullptr, locator);
#endif
}

// With the store's lock held: open the store, serve the request as the background entry does,
// flush.
int headless(const CommandLineOptions& options, const QString& folder) {
    // Declared outside the try because everything below works on objects it holds, among them the
    // state behind the raw pointer that the handler's callbacks capture. It must outlive the
    // handler.
    std::shared_ptr<Di> di;
    try {
        di = DiFactory::createDi([folder](const Env& env) { return platformOver(env, folder); });
    } catch (const std::exception& e) {
        printErr(QStringLiteral("Top Work could not open its store: ") +
                 QString::fromUtf8(e.what()));
        return ExitCode::storeUnavailable;
    }
    TheState* state = di->theState.get();
    // What could not be read was kept aside; the window tells it at its next start. A script
    // learns it here, before the answer, which holds only what could be read.
    if (state->hasUnreadableData()) {
        // With files a and b kept, the message reads "kept aside in a, b; the next start"; with no
        // names the "in" part drops out.
        const QStringList kept = state->unreadableDataNotice();
        printErr(QStringLiteral("Top Work: part of the store could not be read and was kept "
                                "aside%1; the next start of Top Work tells more.")
                     .arg(kept.isEmpty() ? QString()
                                         : QStringLiteral(" in ") + kept.join(QStringLiteral(", "))));
    }
    if (options.mode == CommandLineOptions::Mode::Track) {
        // A deleted habit can still be found by its id, so it is turned away here like an unknown
        // one, with exit code 1 and before anything changes.
        const std::optional<Habit> habit = state->findHabit(options.habitId);
        if (!habit || habit->isDeleted()) {
            printErr(noHabit(options.habitId));
            return ExitCode::refused;
        }
    }
    // The token has no receiver in this process, so its sender reports success at once. No event
    // loop runs here that could bring a later confirmation.
    const HabitsRequestHandler handler(
        HabitsRequestHandler::Entry::Background, [state] { return state->activeHabits(); },
        [state](qint64 habitId, bool onlyIncrement) {
            state->trackHabitCurrentStep(habitId, onlyIncrement);
        },
        [](const QString&, HabitsRequestHandler::ConsumedDone done) { done(std::nullopt); },
        di->analytics());
    const MethodCall call =
        options.mode == CommandLineOptions::Mode::ListJson
            ? MethodCall{QStringLiteral("getHabitsListWidgetData"), nullptr}
            : MethodCall{QStringLiteral("trackHabit"), trackArguments(options.habitId)};
    // Stays empty if the handler does not reply before handle() returns; that is reported below as
    // a failed request.
    std::optional<MethodResponse> answer;
    handler.handle(call, [&answer](const MethodResponse& response) { answer = response; });
    // The process ends here: a change the store files did not take is lost, and is no success.
    bool saved = true;
    // Flushed before the answer is looked at, so this also happens when the request failed. A
    // storage of another type is not flushed here and leaves `saved` true.
    if (auto* prefs = dynamic_cast<StoragePrefs*>(di->storage.get()))
        saved = prefs->store().flush();
    if (!answer || answer->error) {
        printErr(
            QStringLiteral("Top Work: the request failed") +
            (answer && answer->error ? QStringLiteral(": ") + answer->error->message : QString()));
        return ExitCode::storeUnavailable;
    }
    // Only a tracked step makes a failed flush an error. A list request changes nothing the user
    // asked for, so its answer is still printed and the run ends with 0.
    if (!saved && options.mode == CommandLineOptions::Mode::Track) {
        printErr(QStringLiteral("Top Work: the change could not be saved: %1")
                     .arg(di->storage->saveError().value_or(QString())));
        return ExitCode::storeUnavailable;
    }
    if (options.mode == CommandLineOptions::Mode::ListJson)
        printOut(QString::fromStdString(answer->value.get<std::string>()));
    return ExitCode::done;
}

} // namespace

CommandLineOptions CommandLineOptions::parse(const QStringList& arguments) {
    CommandLineOptions options;
    // Drops the program's own name.
    const QStringList given = arguments.mid(1);
    const auto isOurs = [](const QString& argument) {
        return argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
               argument == QLatin1String("--list-json") || argument == QLatin1String("--track") ||
               argument.startsWith(QLatin1String("--track="));
    };
    // One known option makes the whole line ours. "-style Fusion" alone stays a window start,
    // while "--list-json -style Fusion" is refused in the loop below for "-style".
    if (std::none_of(given.begin(), given.end(), isOurs))
        return options;
    const auto invalid = [](const QString& why) {
        // Starts from fresh options, so no mode or habit id read before the mistake reaches the
        // caller.
        CommandLineOptions refused;
        refused.mode = Mode::Invalid;
        refused.error = why;
        return refused;
    };
    bool tracked = false;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given.at(i);
        Mode mode = Mode::Invalid;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            mode = Mode::Help;
        } else if (argument == QLatin1String("--list-json")) {
            mode = Mode::ListJson;
        } else if (argument == QLatin1String("--track") ||
                   argument.startsWith(QLatin1String("--track="))) {
            mode = Mode::Track;
            // One request per run, so that the exit status tells how that one went.
            if (tracked && options.mode != Mode::Help)
                return invalid(QStringLiteral("give --track only once"));
            tracked = true;
            QString id;
            if (argument == QLatin1String("--track")) {
                if (i + 1 >= given.size())
                    return invalid(QStringLiteral("--track needs a habit id"));
                // Takes the next argument whatever it looks like and steps over it: "--track -5"
                // gives the id -5, and "--track --list-json" is refused as not a habit id.
                id = given.at(++i);
            } else {
                // Cuts the eight characters of the prefix: "--track=12" leaves "12", and
                // "--track=" leaves an empty text, which fails the number check.
                id = argument.mid(int(qstrlen("--track=")));
            }
            bool ok = false;
            // Decimal only, and the whole text must fit: "12x" and 9223372036854775808 are both
            // refused. Whether a habit has this id is found out when the request is served.
            const qint64 habitId = id.toLongLong(&ok);
            if (!ok)
                return invalid(QStringLiteral("not a habit id: ") + id);
            options.habitId = habitId;
        } else {
            return invalid(QStringLiteral("unknown option: ") + argument);
        }
        // "--track 3 --list-json" stops here, since Track is already set and ListJson differs. A
        // repeated "--list-json" has the same mode and passes.
        if (options.mode != Mode::Window && options.mode != mode && mode != Mode::Help &&
            options.mode != Mode::Help)
            return invalid(QStringLiteral("give one of --list-json and --track"));
        // --help wins over everything else.
        if (options.mode != Mode::Help)
            options.mode = mode;
    }
    return options;
}

// The options and exit codes told here are written out by hand; keep them in step with parse() and
// the ExitCode constants.
QString CommandLineOptions::helpText() {
    return QStringLiteral(
        "Usage: topwork [--list-json | --track ID | --help]\n"
        "\n"
        "Without options, opens the Top Work window, or brings the running one to the front.\n"
        "\n"
        "  --list-json  print the active habits as JSON and exit\n"
        "  --track ID   open one more item in today's step of habit ID (an open step stays open)\n"
        "  -h, --help   show this help and exit\n"
        "\n"
        "Both requests go through the running window when there is one; otherwise they open the\n"
        "store without a window.\n"
        "\n"
        "Exit status: 0 done (also when today's step was already full); 1 no habit with that id,\n"
        "or a command line that was refused; 2 the store could not be opened, the change could\n"
        "not be saved, or another process holds the store and does not answer.");
}

// Help and refusals return before `documents` is touched, so for them it may be empty, as
// refuseArgumentsLeftOver() passes it.
int runCommandLine(const CommandLineOptions& options, const DocumentsLocator& documents) {
    switch (options.mode) {
    case CommandLineOptions::Mode::Help:
        printOut(CommandLineOptions::helpText());
        return ExitCode::done;
    case CommandLineOptions::Mode::Invalid:
        printErr(QStringLiteral("topwork: ") + options.error);
        printErr(QStringLiteral("Try 'topwork --help'."));
        return ExitCode::refused;
    case CommandLineOptions::Mode::Window:
        // A window start is not served here; runCommandLineIfAsked() returns none for it before
        // coming this far.
        return ExitCode::refused;
    case CommandLineOptions::Mode::ListJson:
    case CommandLineOptions::Mode::Track:
        break;
    }
    const std::optional<QString> folder = documents ? documents() : std::nullopt;
    if (!folder || folder->isEmpty()) {
        printErr(QStringLiteral("Top Work could not open its store: Unable to get application "
                                "documents directory"));
        return ExitCode::storeUnavailable;
    }
    // Socket name and lock path both come from the store's folder, the same way as in
    // DesktopInstance, so a window and a command line for one store meet at the same places.
    const InstanceAddress address = InstanceAddress::forStoreFolder(*folder);
    // The lock lives beside the store; when even the folder cannot be made, opening the store
    // reports why.
    const bool folderUsable = QDir().mkpath(address.storeFolder);
    // Lives until this function returns, and so covers the whole of headless(), including its
    // flush.
    StoreLock lock(address.lockPath);
    QElapsedTimer clock;
    clock.start();
    while (true) {
        // Asked anew in each round, before the lock. A window that was still starting can thus
        // take the request once it listens, and one that has just ended leaves the lock to be
        // taken below.
        if (const std::optional<int> code = viaRunningCopy(options, address.serverName))
            return *code;
        // A folder where no lock can be made is read as it is; what cannot be saved there is
        // reported as such, not as a store in use.
        if (!folderUsable || lock.tryLock() || lock.cannotBeMade())
            return headless(options, address.storeFolder);
        // Reached only when the lock was refused. The copy on the other computer cannot be asked
        // over a local socket, so the run ends without using up the wait.
        if (const std::optional<QString> host = lock.heldOnOtherComputer()) {
            printErr(QStringLiteral("Top Work: the store in %1 is in use by Top Work on the "
                                    "computer \"%2\"; nothing was changed. If Top Work is not "
                                    "running there, remove the file %3 and try again.")
                         .arg(QDir::toNativeSeparators(address.storeFolder), *host,
                              QDir::toNativeSeparators(lock.path())));
            return ExitCode::storeUnavailable;
        }
        // Looked at once per round, so a slow call to the other copy can stretch the wait beyond
        // the limit. With the pause below, 5000 ms allow for about 100 rounds.
        if (clock.elapsed() > busyWaitMs) {
            printErr(QStringLiteral("Top Work: another process is using the store in %1 and does "
                                    "not answer; nothing was changed.")
                         .arg(QDir::toNativeSeparators(address.storeFolder)));
            return ExitCode::storeUnavailable;
        }
        QThread::msleep(50);
    }
}

std::optional<int> refuseArgumentsLeftOver(const QStringList& arguments) {
    QStringList left = arguments.mid(1);
    // Qt Quick Controls reads its own option from the arguments, where the toolkit leaves it.
    for (qsizetype i = 0; i < left.size();) {
        // A reference into the list: once a remove() below has run it must not be read again in
        // that round. After a removal `i` stays, because the next argument has moved into its
        // place.
        const QString& argument = left.at(i);
        if (argument == QLatin1String("-style") || argument == QLatin1String("--style"))
            left.remove(i, qMin<qsizetype>(2, left.size() - i));
        else if (argument.startsWith(QLatin1String("-style=")) ||
                 argument.startsWith(QLatin1String("--style=")))
            left.remove(i);
        else
            ++i;
    }
    if (left.isEmpty())
        return std::nullopt;
    // Goes through the Invalid mode to get the same two lines on stderr and the same exit code as
    // a line refused by parse(). Only the first leftover is named: "-style Fusion notes.txt" gives
    // "unexpected argument: notes.txt".
    CommandLineOptions refused;
    refused.mode = CommandLineOptions::Mode::Invalid;
    refused.error =
        (left.constFirst().startsWith(QLatin1Char('-')) ? QStringLiteral("unknown option: ")
                                                        : QStringLiteral("unexpected argument: ")) +
        left.constFirst();
    return runCommandLine(refused, {});
}
