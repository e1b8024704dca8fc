#pragma once

// What every harness needs before its first input: no log output, a fixed clock.
#include "startup/logutil.h"
#include "startup/testhooks.h"

#include <QDateTime>
#include <memory>

inline void fuzzSetUpOnce() {
    static const bool done = [] {
        LoggerHolder::install(std::make_shared<LoggerNothing>());
        TestHooks::dateTimeNow = [] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); };
        return true;
    }();
    (void)done;
}
