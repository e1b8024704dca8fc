#pragma once

#include <QString>
#include <memory>

// Receives every debug-log line of the program.
class Logger {
public:
    virtual ~Logger() = default;
    virtual void log(const QString& message) = 0;
};

// The logger of the standard build: every line is dropped.
class LoggerNothing final : public Logger {
public:
    void log(const QString&) override {}
};

// A development logger: lines go to the console.
class LoggerPrint final : public Logger {
public:
    void log(const QString& message) override;
};

// Holds the one process-wide logger.
class LoggerHolder {
public:
    static void install(std::shared_ptr<Logger> logger);
    static Logger* logger();
};

namespace LogUtil {
// Hands one debug-log line to the installed logger.
void d(const QString& message);
} // namespace LogUtil
