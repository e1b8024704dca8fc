#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>
#include <optional>

class QObject;

// Process-wide replaceable hooks: test mode, the program clock and the date picker.
struct TestHooks {
    // Selects the in-memory platform and the local stories repository.
    static inline bool isUiTest = false;

    // Every "now" and "today" of the program comes from here; the default is the system clock.
    static std::function<QDateTime()> dateTimeNow;

    using DatePredicate = std::function<bool(const QDate&)>;
    using DateResult = std::function<void(std::optional<QDate>)>;
    // Shows a date picker (context, first date, initial date, last date, selectable days) and
    // answers the chosen date, or none when the user cancels. The application installs its
    // dialog at start-up; until then the hook answers none at once.
    using SelectDate = std::function<void(QObject* context, const QDate& first, const QDate& initial,
                                          const QDate& last, DatePredicate selectable,
                                          DateResult done)>;
    static SelectDate selectDate;

    static QDateTime systemNow() { return QDateTime::currentDateTime(); }
};
