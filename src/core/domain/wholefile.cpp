/*
 * Reads and writes files as a whole, reporting failures through a false or empty result and a
 * message in the caller's error string. A write follows links to the real file, fills a temporary
 * sibling, forces it to disk and renames it over the target, in that order, so the target's name
 * refers to either the old content or the complete new one. Reading is layered: readText takes the
 * size-limited bytes from readBounded and adds the text checks. The error pointer is dereferenced
 * without a null check on failure, so callers must supply one.
 */
#include "domain/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace WholeFile {

namespace {

bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool replaceFile(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    // The converted strings are temporaries that live until the end of this full expression, so
    // the utf16 pointers must be used inside the call and not stored first.
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    // The system call replaces an existing target, which QFile::rename refuses to do.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

} // namespace

QString tempPathOf(const QString& path) {
    // Appending to the full path keeps the temporary file in the target's folder, so the rename
    // does not have to cross file systems.
    return path + QStringLiteral(".tmp");
}

QString resolvedPath(const QString& path) {
    QString resolved = path;
    // A path that is no link comes back unchanged after zero hops. A dangling link yields its
    // missing target, which a write then creates.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(resolved);
        if (!info.isSymLink())
            break;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        resolved = target;
    }
    return resolved;
}

bool writeAtomically(const QString& linkOrPath, const QByteArray& bytes, QString* error) {
    // A file kept in a synced folder through a link must stay a link: the new text replaces the
    // link's target, not the link. The fixed temporary name means at most one leftover, which the
    // next write overwrites.
    const QString path = resolvedPath(linkOrPath);
    const QString temp = tempPathOf(path);
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = file.errorString();
        return false;
    }
    // The order matters: flush hands Qt's buffer to the system, and only then can the sync push it
    // to disk.
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(file)) {
        *error = file.errorString();
        file.close();
        file.remove();
        return false;
    }
    // The replacement keeps the permissions the user gave the file.
    if (QFileInfo::exists(path))
        file.setPermissions(QFile::permissions(path));
    // Windows normally refuses to rename a file that is still open, so the close comes first.
    file.close();
    if (!replaceFile(temp, path)) {
        *error = QStringLiteral("cannot replace %1").arg(path);
        QFile::remove(temp);
        return false;
    }
    return true;
}

std::optional<QByteArray> readBounded(const QString& path, qint64 maxBytes, QString* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("%1 does not exist").arg(path);
        return std::nullopt;
    }
    if (info.isDir()) {
        *error = QStringLiteral("%1 is a folder").arg(path);
        return std::nullopt;
    }
    if (info.size() > maxBytes) {
        *error = QStringLiteral("%1 holds %2 bytes, more than the %3 accepted")
                     .arg(path, QString::number(info.size()), QString::number(maxBytes));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // One byte more than allowed: a file that grew since its size was read, or a device that
    // reports no size, is refused all the same.
    QByteArray bytes = file.read(maxBytes + 1);
    // A failed read also returns an empty array, so only the error state tells it from an empty
    // file.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    // With a limit of 10, up to 11 bytes are requested: 10 pass, 11 are refused.
    if (bytes.size() > maxBytes) {
        *error = QStringLiteral("%1 holds more than the %2 bytes accepted")
                     .arg(path, QString::number(maxBytes));
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> readText(const QString& path, qint64 maxBytes, QString* error) {
    std::optional<QByteArray> bytes = readBounded(path, maxBytes, error);
    if (!bytes)
        return std::nullopt;
    // NUL is valid UTF-8, so the decoder below would let it through.
    if (bytes->contains('\0')) {
        *error = QStringLiteral("%1 is not a text file").arg(path);
        return std::nullopt;
    }
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. Decoding runs on conversion to QString, so hasError must be asked afterwards.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(*bytes);
    if (decoder.hasError()) {
        *error = QStringLiteral("%1 is not UTF-8 text").arg(path);
        return std::nullopt;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace WholeFile
