/*
 * Saves and opens backups as plain files picked by the user. Both operations fill a request, hand
 * it to TestHooks::pickFile and finish in its callback, where a missing or empty path means the
 * user cancelled.
 */
#include "dumpchannelfiles.h"

#include "domain/wholefile.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"

DumpChannelFiles::DumpChannelFiles(StorageProviderPrefs::DocumentsLocator documents)
    : m_documents(std::move(documents)) {}

QString DumpChannelFiles::proposedName(const QDate& day) {
    // Year first, so that backups sorted by name are also in order of day.
    return QStringLiteral("Top Work backup %1.txt").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QString DumpChannelFiles::startFolder() const {
    // Empty when no locator was given or it finds no folder.
    const std::optional<QString> folder = m_documents ? m_documents() : std::nullopt;
    return folder.value_or(QString());
}

void DumpChannelFiles::save(const QString& dump, const QString& title, Saved done) {
    TestHooks::FileRequest request;
    request.saving = true;
    request.title = title;
    request.folder = startFolder();
    request.proposedName = proposedName(TestHooks::dateTimeNow().date());
    // The text and `done` are copied in, so the callback does not depend on the caller's
    // references.
    TestHooks::pickFile(request, [dump, done](std::optional<QString> path) {
        SaveResult result = SaveResult::CANCELLED;
        if (path && !path->isEmpty()) {
            QString error;
            if (WholeFile::writeAtomically(*path, dump.toUtf8(), &error)) {
                result = SaveResult::SAVED;
            } else {
                LogUtil::d(QStringLiteral("DumpChannelFiles.save %1 failed: %2").arg(*path, error));
                result = SaveResult::FAILED;
            }
        }
        if (done)
            done(result);
    });
}

void DumpChannelFiles::open(OpenDone done) {
    TestHooks::FileRequest request;
    request.folder = startFolder();
    TestHooks::pickFile(request, [done](std::optional<QString> path) {
        Opened opened;
        if (path && !path->isEmpty()) {
            opened.text = WholeFile::readText(*path, maxFileBytes, &opened.error);
            // Guarantees an error text for every failed read, because no text with no error stands
            // for cancelling.
            if (!opened.text && opened.error.isEmpty())
                opened.error = QStringLiteral("%1 could not be read").arg(*path);
        }
        if (done)
            done(std::move(opened));
    });
}
