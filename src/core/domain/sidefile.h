#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Copies of stored data that could not be read, kept next to the store before anything
// overwrites the original.
namespace SideFile {

// A free path in `folder` for the unreadable `what` ("habits", "store"):
// "TopWork unreadable <what> <yyyy-MM-dd>.json", with " (2)", " (3)"… when taken, so an
// earlier copy is never overwritten.
QString freePath(const QString& folder, const QString& what);

// Whole or nothing: the file appears under its name only once every byte is on disk.
bool writeWhole(const QString& path, const QByteArray& bytes);

// Copies `bytes` into a new side file for `what`; the path, or none when it could not be
// written.
std::optional<QString> keep(const QString& folder, const QString& what, const QByteArray& bytes);

} // namespace SideFile
