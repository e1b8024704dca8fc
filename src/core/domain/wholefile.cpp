#include "domain/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

bool isFileOrAbsent(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return true;
    *error = info.isDir() ? QStringLiteral("Is a directory") : QStringLiteral("Not a regular file");
    return false;
}

bool openForReading(QFile& file, const QString& path, QString* error) {
    // Opening a pipe waits for a writer, and opening a device may do anything: neither is opened.
    if (!isFileOrAbsent(path, error))
        return false;
#ifdef Q_OS_WIN
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    return true;
#else
    // What the path names may change after the look above: the open itself never waits, and
    // what it opened is looked at again.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("Not a regular file");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
#endif
}

bool prepareReplacement(const QString& linkOrPath, const QByteArray& bytes, QString* error) {
    // A file kept in a synced folder through a link must stay a link: the new text replaces the
    // link's target, not the link. Only a regular file is ever replaced: a rename over a device
    // or a pipe would put a plain file in its place.
    const QString path = resolvedPath(linkOrPath);
    QString reason;
    if (!isFileOrAbsent(path, &reason)) {
        *error = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    // The fixed temporary name means at most one leftover, which is removed here. The new one
    // is created afresh, so that no link or pipe left in its place is ever written through.
    const QString temp = tempPathOf(path);
    QFile::remove(temp);
    QFile file(temp);
    // The reason names the file: "File exists" or "No space left on device" alone does not
    // tell the user where to look.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(temp, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(file)) {
        *error = QStringLiteral("cannot write %1: %2").arg(temp, file.errorString());
        file.close();
        file.remove();
        return false;
    }
    // The replacement keeps the permissions the user gave the file.
    if (QFileInfo::exists(path))
        file.setPermissions(QFile::permissions(path));
    file.close();
    return true;
}

bool commitReplacement(const QString& linkOrPath, QString* error) {
    const QString path = resolvedPath(linkOrPath);
    const QString temp = tempPathOf(path);
    QString reason;
    if (!isFileOrAbsent(path, &reason)) {
        *error = QStringLiteral("%1: %2").arg(path, reason);
        QFile::remove(temp);
        return false;
    }
    if (!replaceFile(temp, path)) {
        *error = QStringLiteral("cannot replace %1").arg(path);
        QFile::remove(temp);
        return false;
    }
    return true;
}

void dropReplacement(const QString& linkOrPath) {
    QFile::remove(tempPathOf(resolvedPath(linkOrPath)));
}

bool writeAtomically(const QString& linkOrPath, const QByteArray& bytes, QString* error) {
    return prepareReplacement(linkOrPath, bytes, error) && commitReplacement(linkOrPath, error);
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
    QFile file;
    if (!openForReading(file, path, error))
        return std::nullopt;
    // One byte more than allowed: a file that grew since its size was read, or a device that
    // reports no size, is refused all the same.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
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
