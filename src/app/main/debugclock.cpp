/*
 * Replaces the clock hook with a frozen reading; repeated shifts add up.
 */
#include "debugclock.h"

#include "startup/testhooks.h"

void DebugClock::shift(qint64 seconds) {
    const QDateTime moment = TestHooks::dateTimeNow().addSecs(seconds);
    TestHooks::dateTimeNow = [moment] { return moment; };
}
