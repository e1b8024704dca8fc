#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the program was asked to do on its command line.
struct CommandLineOptions {
    enum class Mode { Window, Help, ListJson, Track, Invalid };
    Mode mode = Mode::Window;
    qint64 habitId = 0;
    // Why the command line was refused (Invalid).
    QString error;

    // `arguments` starts with the program. Options the program does not know are left to the
    // toolkit when none of its own is given; next to one of its own they are refused.
    static CommandLineOptions parse(const QStringList& arguments);
    static QString helpText();
};

namespace ExitCode {
inline constexpr int done = 0;
// No habit with the id given, or a command line that was refused.
inline constexpr int refused = 1;
// The store could not be opened, or another process holds it and does not answer.
inline constexpr int storeUnavailable = 2;
} // namespace ExitCode

using DocumentsLocator = std::function<std::optional<QString>()>;

// Serves --help, --list-json and --track without a window: through the running copy when there
// is one, else with the store opened here under its lock, then flushed. Needs a core
// application object and no display. Returns the exit code.
int runCommandLine(const CommandLineOptions& options, const DocumentsLocator& documents);

// For a window start: `arguments` are what the toolkit left of the command line once it took
// its own options (the application's arguments, starting with the program). Anything left is
// no one's, and the start is refused with the reason; none when nothing is left.
std::optional<int> refuseArgumentsLeftOver(const QStringList& arguments);
