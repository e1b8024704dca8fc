#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// One copy of the store per calendar day in the folder "TopWork backups" beside it, made on the
// day's first change, so that a damaged disk or a bad afternoon costs at most a day. The newest
// copies are kept, older ones removed; no failure here ever reaches the store or the interface.
class DailyCopies {
public:
    static inline const QString folderName = QStringLiteral("TopWork backups");
    static constexpr int keptCopies = 14;

    explicit DailyCopies(QString storeFolder);

    QString folder() const { return m_folder; }
    // "TopWork 2024-03-05.json"
    static QString fileName(const QDate& day);

    // Where the copy of `today` belongs when it is still to be made; none when it was made (or
    // tried) already. Asks the disk only on the first call of each day.
    std::optional<QString> dueCopyPath(const QDate& today);

    // Writes one copy whole and, with `removeOldest`, removes the oldest copies beyond
    // `keptCopies`. False, with the reason in `error`, when the copy could not be written.
    // Touches only files named like a copy. Safe on any thread.
    static bool write(const QString& path, const QByteArray& bytes, QString* error,
                      bool removeOldest = true);

    // The copies in the folder, newest first.
    QStringList pathsNewestFirst() const;
    // The day a copy's file name stands for; invalid for another name.
    static QDate dayOf(const QString& path);

private:
    QString m_folder;
    QDate m_lastDay;
};
