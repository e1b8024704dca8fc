#pragma once

#include "dailycopies.h"
#include "storage.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QTimer>
#include <functional>
#include <nlohmann/json.hpp>

class StoreFileWriter;

// The store kept in a JSON file with a ".bak" copy beside it. The whole map lives in memory;
// after each burst of writes (one turn of the event loop) the map is serialised and both files
// are rewritten as a whole, in order, by a writer thread, so the interface never waits for the
// disk. The first rewrite of each calendar day also leaves a copy in the daily copies folder.
class PersistentStore final : public QObject {
    Q_OBJECT
public:
    // Opens or creates the store files in `directory`, recovering from the backup when the main
    // file is damaged. Throws StorageError when the folder or the files cannot be used.
    static std::shared_ptr<PersistentStore> open(const QString& directory,
                                                 const QString& storeName);
    // The main file `open` reads in `directory`.
    static QString mainPathIn(const QString& directory, const QString& storeName);
    // The map a store file's text holds; none, with the reason in `error`, when the text is not
    // a JSON object in valid UTF-8 within the nesting limit. Reads no file.
    static std::optional<nlohmann::ordered_json> parseText(const QByteArray& bytes, QString* error);
    ~PersistentStore() override;

    std::optional<StorageValue> get(const QString& key) const;
    // See Storage::otherKindText.
    std::optional<QString> otherKindText(const QString& key) const;
    void put(const QString& key, const StorageValue& value);
    void remove(const QString& key);
    QStringList keys() const;

    // Writes a pending change now and waits until both files hold it (also done when the
    // application quits); a rewrite that failed before is tried again. Answers whether the files
    // now hold the map.
    bool flush();
    // Why the last rewrite could not reach the files; none while they hold every write. After a
    // failure the store tries again by itself, at growing intervals, until a rewrite succeeds.
    std::optional<QString> saveError() const { return m_saveError; }
    bool isRewritePending() const { return m_pending; }
    // Number of rewrites that reached both files.
    int rewriteCount() const;

    // The damaged files found when the store was opened, each copied aside before the repair
    // overwrote it.
    const QList<DamagedStoreFile>& damagedFiles() const { return m_damagedFiles; }

    // The day of the daily copy the store was taken from because both its files were damaged;
    // invalid when it was not.
    QDate restoredFrom() const { return m_restoredFrom; }

    QString mainPath() const { return m_mainPath; }
    QString backupPath() const { return m_backupPath; }
    QString folder() const;
    // The folder of the copies made on the first change of each day.
    QString dailyCopiesFolder() const { return m_dailyCopies.folder(); }

    // The text both files hold for the current map.
    QByteArray serialized() const;

Q_SIGNALS:
    // saveError() changed: the files stopped following the map, or follow it again.
    void saveStatusChanged();

private:
    static constexpr int firstRetryDelayMs = 2000;
    static constexpr int maxRetryDelayMs = 60000;

    PersistentStore(QString mainPath, QString backupPath);
    void scheduleRewrite();
    void rewriteNow();
    void applyOutcome(int attempt, const QString& error);

    QString m_mainPath;
    QString m_backupPath;
    nlohmann::ordered_json m_map = nlohmann::ordered_json::object();
    bool m_pending = false;
    int m_openRewrites = 0;
    std::optional<QString> m_saveError;
    int m_lastOutcomeAttempt = 0;
    int m_retryDelayMs = firstRetryDelayMs;
    QTimer m_retryTimer;
    DailyCopies m_dailyCopies;
    std::unique_ptr<StoreFileWriter> m_writer;
    QList<DamagedStoreFile> m_damagedFiles;
    QDate m_restoredFrom;
    // Set when the store opened damaged: no daily copy is removed during this run.
    bool m_keepOldCopies = false;
};

// The Storage over the persistent store.
class StoragePrefs final : public Storage {
public:
    explicit StoragePrefs(std::shared_ptr<PersistentStore> store)
        : m_store(std::move(store)) {}

    std::optional<StorageValue> get(const QString& key) const override { return m_store->get(key); }
    std::optional<QString> otherKindText(const QString& key) const override {
        return m_store->otherKindText(key);
    }
    void remove(const QString& key) override { m_store->remove(key); }
    QStringList keys() const override { return m_store->keys(); }
    std::optional<QString> folder() const override { return m_store->folder(); }
    QList<DamagedStoreFile> damagedFiles() const override { return m_store->damagedFiles(); }
    std::optional<QString> saveError() const override { return m_store->saveError(); }
    bool flush() override { return m_store->flush(); }
    QMetaObject::Connection onSaveStatusChanged(QObject* context,
                                                std::function<void()> changed) override {
        return QObject::connect(m_store.get(), &PersistentStore::saveStatusChanged, context,
                                std::move(changed));
    }
    PersistentStore& store() const { return *m_store; }

protected:
    void put(const QString& key, const StorageValue& value) override { m_store->put(key, value); }

private:
    std::shared_ptr<PersistentStore> m_store;
};

// Opens the persistent store in the user's documents folder.
class StorageProviderPrefs final : public StorageProvider {
public:
    using DocumentsLocator = std::function<std::optional<QString>()>;

    static inline const QString storeName = QStringLiteral("TopWork");

    explicit StorageProviderPrefs(DocumentsLocator locator = &StorageProviderPrefs::documentsFolder)
        : m_locator(std::move(locator)) {}

    std::shared_ptr<Storage> provide() override;

    // The user's documents folder: the known folder Documents on Windows, the folder printed
    // by `xdg-user-dir DOCUMENTS` on Linux, else the toolkit's documents location.
    static std::optional<QString> documentsFolder();

    // What `xdg-user-dir DOCUMENTS` prints, worked out without starting it: the folder named
    // in its settings file `userDirs` (the text of user-dirs.dirs, none when there is no such
    // file), else in the environment, else the home folder. None when the file names the folder
    // in a form that only its shell would read alike; the program is asked then.
    static std::optional<QString> xdgDocumentsDir(const QProcessEnvironment& environment,
                                                  const std::optional<QByteArray>& userDirs);

private:
    DocumentsLocator m_locator;
};
