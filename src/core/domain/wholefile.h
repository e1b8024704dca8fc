#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file reads and writes for files the user can reach: the store, backups and their copies.
namespace WholeFile {

// The temporary file a rewrite of `path` goes through.
QString tempPathOf(const QString& path);

// The file a path stands for once symbolic links are followed (at most 40 hops, so that a loop
// of links cannot hang a writer).
QString resolvedPath(const QString& path);

// Replaces the file at `path` (or, for a symbolic link, its target) with `bytes` in one step: a
// temporary file beside it is written, reaches the disk, and is then renamed over the old one.
// An interrupted write leaves the old file as it was. False, with the reason in `error`, when
// any step fails; the temporary file is then removed.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The bytes of the file at `path`, or none, with the reason in `error`, when it cannot be read or
// holds more than `maxBytes`. A larger file is refused by its size, before any byte is read.
std::optional<QByteArray> readBounded(const QString& path, qint64 maxBytes, QString* error);

// As readBounded, and the bytes must be valid UTF-8 text (a leading byte order mark is dropped)
// without NUL characters.
std::optional<QString> readText(const QString& path, qint64 maxBytes, QString* error);

} // namespace WholeFile
