/*
 * Gives each replaceable hook a working default: the clock reads the system time, and both dialogs
 * answer none at once.
 */
#include "testhooks.h"

std::function<QDateTime()> TestHooks::dateTimeNow = &TestHooks::systemNow;

TestHooks::SelectDate TestHooks::selectDate = [](QObject*, const QDate&, const QDate&, const QDate&,
                                                 DatePredicate, DateResult done) {
    if (done)
        done(std::nullopt);
};

TestHooks::PickFile TestHooks::pickFile = [](const FileRequest&, FileResult done) {
    if (done)
        done(std::nullopt);
};
