/*
 * Saves a backup text to a file the user picks and reads one back, both through a file request
 * whose callback reports the outcome. Saving first compares the picked path with the store's own
 * files, using the same folder the request started in, and only then writes. An absent or empty
 * path counts as a cancelled dialog in both directions.
 */
#include "dumpchannelfiles.h"

#include "domain/wholefile.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QFileInfo>

DumpChannelFiles::DumpChannelFiles(StorageProviderPrefs::DocumentsLocator documents)
    : m_documents(std::move(documents)) {}

QString DumpChannelFiles::proposedName(const QDate& day) {
    return QStringLiteral("Top Work backup %1.txt").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

// A missing locator and a locator that finds no folder both give an empty string, which
// isStoreFile() answers with false.
QString DumpChannelFiles::startFolder() const {
    const std::optional<QString> folder = m_documents ? m_documents() : std::nullopt;
    return folder.value_or(QString());
}

bool DumpChannelFiles::isStoreFile(const QString& folder, const QString& path) {
    // An empty QDir path means the current directory, so going on would compare against unrelated
    // files there.
    if (folder.isEmpty())
        return false;
    // Both sides are resolved, made absolute and cleaned alike, so "/docs/a/../x.json" and
    // "/docs/x.json" compare equal.
    const QString target =
        QDir::cleanPath(QFileInfo(WholeFile::resolvedPath(path)).absoluteFilePath());
    for (const char* suffix : {".json", ".bak", ".lock"}) {
        const QString own =
            QDir(folder).filePath(StorageProviderPrefs::storeName + QLatin1String(suffix));
        if (QDir::cleanPath(QFileInfo(WholeFile::resolvedPath(own)).absoluteFilePath()) == target)
            return true;
    }
    return false;
}

void DumpChannelFiles::save(const QString& dump, const QString& title, Saved done) {
    TestHooks::FileRequest request;
    request.saving = true;
    request.title = title;
    request.folder = startFolder();
    request.proposedName = proposedName(TestHooks::dateTimeNow().date());
    // The callback holds copies and not `this`, so it does not depend on this object still
    // existing when it runs.
    TestHooks::pickFile(request, [folder = request.folder, dump,
                                  done](std::optional<QString> path) {
        SaveResult result = SaveResult::CANCELLED;
        if (path && !path->isEmpty() && isStoreFile(folder, *path)) {
            // The backup text in place of the store would read as damage at the next start, and
            // two such saves would leave neither store file readable.
            LogUtil::d(QStringLiteral("DumpChannelFiles.save %1 refused: the store's own file")
                           .arg(*path));
            result = SaveResult::FAILED;
        } else if (path && !path->isEmpty()) {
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
            // Cancelling also leaves no text, so only a non-empty error tells the caller that
            // reading failed.
            if (!opened.text && opened.error.isEmpty())
                opened.error = QStringLiteral("%1 could not be read").arg(*path);
        }
        if (done)
            done(std::move(opened));
    });
}
