#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QObject;

// Process-wide replaceable hooks: test mode, the program clock, the date picker and the file
// dialog.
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
    using SelectDate =
        std::function<void(QObject* context, const QDate& first, const QDate& initial,
                           const QDate& last, DatePredicate selectable, DateResult done)>;
    static SelectDate selectDate;

    // A request for the system's file dialog: where to save (`saving`, proposing `proposedName`)
    // or which file to open, starting in `folder`.
    struct FileRequest {
        bool saving = false;
        QString title;
        QString folder;
        QString proposedName;
    };
    using FileResult = std::function<void(std::optional<QString> path)>;
    // Shows the file dialog and answers the chosen local path, or none when the user cancels. The
    // application installs its dialog at start-up; until then the hook answers none at once.
    using PickFile = std::function<void(const FileRequest& request, FileResult done)>;
    static PickFile pickFile;

    static QDateTime systemNow() { return QDateTime::currentDateTime(); }
};
