#include "logutil.h"

#include <QDebug>

namespace {
std::shared_ptr<Logger>& holder() {
    static std::shared_ptr<Logger> logger;
    return logger;
}
} // namespace

void LoggerPrint::log(const QString& message) { qDebug().noquote() << message; }

void LoggerHolder::install(std::shared_ptr<Logger> logger) { holder() = std::move(logger); }

Logger* LoggerHolder::logger() { return holder().get(); }

void LogUtil::d(const QString& message) {
    Logger* logger = LoggerHolder::logger();
    // Logging before a logger is installed is a programming error; a release build drops the line.
    Q_ASSERT_X(logger, "LogUtil::d", "no logger installed");
    if (logger)
        logger->log(message);
}
