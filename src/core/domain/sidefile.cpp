/*
 * Saves bytes in a new dated file: keep picks an unused name, writes through QSaveFile and returns
 * the path only after the commit succeeds.
 */
#include "domain/sidefile.h"

#include "startup/testhooks.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace SideFile {

QString freePath(const QString& folder, const QString& what) {
    const QString date = TestHooks::dateTimeNow().date().toString(Qt::ISODate);
    const QString base = QStringLiteral("TopWork unreadable %1 %2").arg(what, date);
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".json"));
    // exists() follows links and answers false for a dangling one, so a link is tested for
    // separately to treat its name as taken. The second copy of a day gets " (2)".
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).json").arg(base, QString::number(n)));
    return path;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QString> keep(const QString& folder, const QString& what, const QByteArray& bytes) {
    const QString path = freePath(folder, what);
    if (!writeWhole(path, bytes))
        return std::nullopt;
    return path;
}

} // namespace SideFile
