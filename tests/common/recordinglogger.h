#pragma once

#include "startup/logutil.h"

#include <QStringList>

// Keeps every debug-log line so tests can check what the program logged.
class RecordingLogger final : public Logger {
public:
    void log(const QString& message) override { lines.append(message); }
    QStringList lines;

    // Installs a fresh recording logger and returns it.
    static std::shared_ptr<RecordingLogger> install() {
        auto logger = std::make_shared<RecordingLogger>();
        LoggerHolder::install(logger);
        return logger;
    }
};
