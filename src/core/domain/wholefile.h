#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

// Whole-file reads and writes for files the user can reach: the store, backups and their copies.
namespace WholeFile {

// The temporary file a rewrite of `path` goes through.
QString tempPathOf(const QString& path);

// The file a path stands for once symbolic links are followed (at most 40 hops, so that a loop
// of links cannot hang a writer).
QString resolvedPath(const QString& path);

// False, with the reason in `error`, when `path` (once links are followed) names something that
// is there but is not a regular file: a folder, a device, a pipe or a socket. Such a thing is
// never read or replaced. An absent file is fine. The reason does not repeat the path.
bool isFileOrAbsent(const QString& path, QString* error);

// Opens the regular file at `path` for reading without ever waiting on it: a pipe or a device is
// refused before it is opened, and once more on what was opened in case it changed in between.
// False, with the reason in `error`, when it cannot be opened so.
bool openForReading(QFile& file, const QString& path, QString* error);

// The first step of writeAtomically: `bytes` are written to the temporary file of `path`, which
// reaches the disk; `path` itself is not touched yet. False, with the reason in `error`, when a
// step fails or `path` is not a regular file; nothing is left behind then.
bool prepareReplacement(const QString& path, const QByteArray& bytes, QString* error);

// The second step: the prepared temporary file is renamed over `path` (or its link's target).
bool commitReplacement(const QString& path, QString* error);

// Removes a temporary file prepared for `path` and not committed.
void dropReplacement(const QString& path);

// Replaces the file at `path` (or, for a symbolic link, its target) with `bytes` in one step: a
// temporary file beside it is written, reaches the disk, and is then renamed over the old one.
// An interrupted write leaves the old file as it was. False, with the reason in `error`, when
// any step fails, the temporary file then removed, or when `path` is not a regular file.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The bytes of the file at `path`, or none, with the reason in `error`, when it cannot be read or
// holds more than `maxBytes`. A larger file is refused by its size, before any byte is read.
std::optional<QByteArray> readBounded(const QString& path, qint64 maxBytes, QString* error);

// As readBounded, and the bytes must be valid UTF-8 text (a leading byte order mark is dropped)
// without NUL characters.
std::optional<QString> readText(const QString& path, qint64 maxBytes, QString* error);

} // namespace WholeFile
