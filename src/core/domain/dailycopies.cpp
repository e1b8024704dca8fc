/*
 * Works out whether a day's copy is due, writes it and prunes the folder, with no index: the file
 * names alone carry the dates. dueCopyPath hands out a path and remembers the day in the object;
 * the static write takes a path and uses no member state. One name pattern filters listing, dating
 * and removal.
 */
#include "domain/dailycopies.h"

#include "domain/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QRegularExpression& copyName() {
    static const QRegularExpression name(QStringLiteral(R"(^TopWork \d{4}-\d{2}-\d{2}\.json$)"));
    return name;
}

} // namespace

DailyCopies::DailyCopies(QString storeFolder)
    : m_folder(QDir(storeFolder).filePath(folderName)) {}

QString DailyCopies::fileName(const QDate& day) {
    return QStringLiteral("TopWork %1.json").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

std::optional<QString> DailyCopies::dueCopyPath(const QDate& today) {
    if (!today.isValid() || today == m_lastDay)
        return std::nullopt;
    // Remembered before the disk is asked, so this object offers no second path that day, even if
    // the write fails.
    m_lastDay = today;
    const QString path = QDir(m_folder).filePath(fileName(today));
    // A copy made by an earlier run today stays: it holds the day's first state.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return std::nullopt;
    return path;
}

QStringList DailyCopies::pathsNewestFirst() const {
    const QDir dir(m_folder);
    QStringList paths;
    // Names sort by date.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::Reversed))
        if (copyName().match(name).hasMatch())
            paths.append(dir.filePath(name));
    return paths;
}

QDate DailyCopies::dayOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (!copyName().match(name).hasMatch())
        return {};
    // "TopWork " takes 8 characters and the date the next 10; 2024-13-40 passes the pattern but
    // gives an invalid date.
    return QDate::fromString(name.mid(8, 10), QStringLiteral("yyyy-MM-dd"));
}

bool DailyCopies::write(const QString& path, const QByteArray& bytes, QString* error,
                        bool removeOldest) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    if (!WholeFile::writeAtomically(path, bytes, error))
        return false;
    if (!removeOldest)
        return true;

    // Names sort by date, oldest first.
    const QDir dir(folder);
    QStringList copies;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (copyName().match(name).hasMatch())
            copies.append(name);
    // With 16 copies the loop stops at i = 2, since 2 + 14 is not below 16, so the two oldest go.
    for (qsizetype i = 0; i + keptCopies < copies.size(); ++i)
        QFile::remove(dir.filePath(copies.at(i)));
    return true;
}
