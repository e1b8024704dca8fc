#include "storageprefs.h"

#include "domain/dailycopies.h"
#include "domain/sidefile.h"
#include "domain/storagejson.h"
#include "domain/wholefile.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_WIN
#include <knownfolders.h>
#include <shlobj.h>
#include <windows.h>
#endif

using json = nlohmann::ordered_json;

namespace {

// The program echoes the documents folder through its shell, which would read these its own way:
// variables, quotes, escapes, globs, the home folder's tilde, whitespace other than a space, and a
// space at either end or next to another. A scan rather than a regular expression: this runs on
// every start, and a pattern would bring the expression engine and its compiler into memory.
bool hasShellSpecial(const QString& folder) {
    static constexpr QLatin1StringView special("$`\"'\\*?[]~\t\n\v\f\r");
    if (folder.startsWith(QLatin1Char(' ')) || folder.endsWith(QLatin1Char(' ')) ||
        folder.contains(QLatin1String("  ")))
        return true;
    for (const QChar c : folder) {
        if (special.contains(c))
            return true;
    }
    return false;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult readFile(const QString& path, QByteArray* bytes, QString* error) {
    if (!QFileInfo::exists(path))
        return ReadResult::Missing;
    QFile file;
    if (!WholeFile::openForReading(file, path, error))
        return ReadResult::Failed;
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

bool writeBoth(const QString& mainPath, const QString& backupPath, const QByteArray& bytes,
               QString* error) {
    const QString dir = QFileInfo(mainPath).absolutePath();
    if (!QFileInfo::exists(dir))
        QDir().mkpath(dir);
    return WholeFile::writeAtomically(mainPath, bytes, error) &&
           WholeFile::writeAtomically(backupPath, bytes, error);
}

// As writeBoth, but neither file is replaced unless both new texts are on disk: a repair that
// fails leaves the damaged files in place, to be found again by the next start.
bool repairBoth(const QString& mainPath, const QString& backupPath, const QByteArray& bytes,
                QString* error) {
    if (!WholeFile::prepareReplacement(mainPath, bytes, error))
        return false;
    if (!WholeFile::prepareReplacement(backupPath, bytes, error)) {
        WholeFile::dropReplacement(mainPath);
        return false;
    }
    if (!WholeFile::commitReplacement(mainPath, error)) {
        WholeFile::dropReplacement(backupPath);
        return false;
    }
    return WholeFile::commitReplacement(backupPath, error);
}

} // namespace

// Writes both store files on a thread of its own. Only the newest text waits for its turn: one
// superseded before it was started is skipped, so the files always end up holding the last text
// handed in, and rewrites never overlap.
class StoreFileWriter {
public:
    // How the latest rewrite went: `attempt` counts them, `error` is empty when both files took
    // the text.
    struct Outcome {
        int attempt = 0;
        QString error;
    };
    // Called on the writer's thread after each rewrite.
    using OutcomeCallback = std::function<void(const Outcome&)>;

    // `keepOldCopies`: daily copies beyond the kept number stay all the same.
    StoreFileWriter(QString mainPath, QString backupPath, bool keepOldCopies,
                    OutcomeCallback onOutcome)
        : m_mainPath(std::move(mainPath))
        , m_backupPath(std::move(backupPath))
        , m_keepOldCopies(keepOldCopies)
        , m_onOutcome(std::move(onOutcome))
        , m_thread([this] { run(); }) {}

    ~StoreFileWriter() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // `dailyCopy`: also copy the text there once it is in the store files.
    void submit(QByteArray bytes, std::optional<QString> dailyCopy) {
        {
            std::lock_guard lock(m_mutex);
            m_next = std::move(bytes);
            // A day's copy still waiting is taken over by the newer text.
            if (dailyCopy)
                m_dailyCopy = std::move(dailyCopy);
        }
        m_changed.notify_all();
    }

    void waitIdle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_next && !m_busy; });
    }

    int completed() const {
        std::lock_guard lock(m_mutex);
        return m_completed;
    }

    Outcome lastOutcome() const {
        std::lock_guard lock(m_mutex);
        return m_outcome;
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_next || m_stop; });
            if (!m_next)
                return; // stopping with nothing left to write
            const QByteArray bytes = std::move(*m_next);
            m_next.reset();
            const std::optional<QString> dailyCopy = std::move(m_dailyCopy);
            m_dailyCopy.reset();
            m_busy = true;
            lock.unlock();
            QString error;
            const bool written = writeBoth(m_mainPath, m_backupPath, bytes, &error);
            if (!written && error.isEmpty())
                error = QStringLiteral("unknown error");
            // The store is safe whatever happens to its copy.
            QString copyError;
            if (dailyCopy && !DailyCopies::write(*dailyCopy, bytes, &copyError, !m_keepOldCopies))
                qWarning().noquote() << "Unable to write the daily copy of the store:" << copyError;
            lock.lock();
            m_busy = false;
            if (written)
                ++m_completed;
            m_outcome = Outcome{m_outcome.attempt + 1, written ? QString() : error};
            const Outcome outcome = m_outcome;
            m_changed.notify_all();
            if (m_onOutcome) {
                lock.unlock();
                m_onOutcome(outcome);
                lock.lock();
            }
        }
    }

    const QString m_mainPath;
    const QString m_backupPath;
    const bool m_keepOldCopies;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<QByteArray> m_next;
    std::optional<QString> m_dailyCopy;
    bool m_busy = false;
    bool m_stop = false;
    int m_completed = 0;
    Outcome m_outcome;
    const OutcomeCallback m_onOutcome;
    std::thread m_thread;
};

PersistentStore::PersistentStore(QString mainPath, QString backupPath)
    : m_mainPath(std::move(mainPath))
    , m_backupPath(std::move(backupPath))
    , m_dailyCopies(QFileInfo(m_mainPath).absolutePath()) {
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &PersistentStore::flush);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (!m_saveError || m_pending)
            return;
        m_pending = true;
        rewriteNow();
    });
}

PersistentStore::~PersistentStore() {
    flush();
    // The writer stops only after the last text has reached both files.
    m_writer.reset();
}

int PersistentStore::rewriteCount() const {
    return m_openRewrites + (m_writer ? m_writer->completed() : 0);
}

std::optional<json> PersistentStore::parseText(const QByteArray& bytes, QString* error) {
    try {
        json parsed = JsonRead::parse(bytes);
        if (!parsed.is_object()) {
            *error = QStringLiteral("not a JSON object");
            return std::nullopt;
        }
        return parsed;
    } catch (const StoredFormatError& e) {
        *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QString PersistentStore::mainPathIn(const QString& directory, const QString& storeName) {
    return QDir::toNativeSeparators(QDir(directory).filePath(storeName) + QStringLiteral(".json"));
}

std::shared_ptr<PersistentStore> PersistentStore::open(const QString& directory,
                                                       const QString& storeName) {
    if (!QDir().mkpath(directory))
        throw StorageError(("Unable to create the documents directory " + directory).toStdString());
    const QString base = QDir(directory).filePath(storeName);
    std::shared_ptr<PersistentStore> store(new PersistentStore(
        mainPathIn(directory, storeName), QDir::toNativeSeparators(base + QStringLiteral(".bak"))));

    // Leftovers of a rewrite that was cut short; none is ever made beside what is not a file.
    for (const QString& path : {store->m_mainPath, store->m_backupPath}) {
        const QString target = WholeFile::resolvedPath(path);
        QString notAFile;
        if (WholeFile::isFileOrAbsent(target, &notAFile))
            QFile::remove(WholeFile::tempPathOf(target));
    }

    QByteArray mainBytes;
    QString error;
    const ReadResult mainRead = readFile(store->m_mainPath, &mainBytes, &error);
    if (mainRead == ReadResult::Failed) {
        // A file we may not read is not damaged: starting empty would later overwrite it.
        throw StorageError(
            QStringLiteral("Unable to read %1: %2").arg(store->m_mainPath, error).toStdString());
    }

    const bool mainHasText = mainRead == ReadResult::Ok && !mainBytes.trimmed().isEmpty();
    QString mainError;
    if (mainHasText) {
        if (std::optional<json> parsed = parseText(mainBytes, &mainError)) {
            store->m_map = std::move(*parsed);
            return store;
        }
        qWarning().noquote() << "The store file" << store->m_mainPath << "is damaged (" << mainError
                             << "); reading the backup" << store->m_backupPath;
    }

    // The main file is missing, empty or damaged: fall back on the backup, which an absent
    // backup leaves empty, and repair both files from what it yields.
    QByteArray backupBytes;
    QString backupError;
    const ReadResult backupRead = readFile(store->m_backupPath, &backupBytes, &backupError);
    if (backupRead == ReadResult::Failed) {
        // As for the main file: the repair would replace what could not even be read.
        throw StorageError(QStringLiteral("Unable to read %1: %2")
                               .arg(store->m_backupPath, backupError)
                               .toStdString());
    }
    bool backupDamaged = false;
    bool recovered = false;
    if (backupRead == ReadResult::Ok && !backupBytes.trimmed().isEmpty()) {
        if (auto backup = parseText(backupBytes.trimmed(), &backupError)) {
            store->m_map = std::move(*backup);
            recovered = true;
            if (mainHasText)
                qWarning().noquote() << "The store was recovered from its backup with"
                                     << store->m_map.size() << "keys";
        } else {
            backupDamaged = true;
            qWarning().noquote() << "The store backup" << store->m_backupPath << "is damaged too ("
                                 << backupError << ")";
        }
    }

    // Both files had text and neither could be read: the newest daily copy that still reads as
    // a store stands in for them. A first start, with no text anywhere, is no loss.
    if (!recovered && (mainHasText || backupDamaged)) {
        for (const QString& path : store->m_dailyCopies.pathsNewestFirst()) {
            QByteArray copyBytes;
            QString copyError;
            std::optional<json> copy;
            if (readFile(path, &copyBytes, &copyError) == ReadResult::Ok)
                copy = parseText(copyBytes.trimmed(), &copyError);
            if (!copy) {
                qWarning().noquote() << "The daily copy" << path << "cannot be read either ("
                                     << copyError << ")";
                continue;
            }
            store->m_map = std::move(*copy);
            store->m_restoredFrom = DailyCopies::dayOf(path);
            recovered = true;
            qWarning().noquote() << "The store was recovered from its daily copy" << path
                                 << "with" << store->m_map.size() << "keys";
            break;
        }
        if (!recovered)
            qWarning().noquote() << "No copy of the store can be read; starting empty";
    }

    // The repair below overwrites both files: what could not be read is copied aside first, so
    // that a hand-edited file with one stray comma is never simply replaced.
    const auto keepAside = [&](bool backup, const QString& path, const QString& what,
                               const QByteArray& bytes, const QString& why) {
        const std::optional<QString> copy = SideFile::keep(store->folder(), what, bytes);
        if (!copy)
            throw StorageError(QStringLiteral("The store file %1 cannot be read and could not "
                                              "be copied aside; nothing was changed.")
                                   .arg(path)
                                   .toStdString());
        store->m_damagedFiles.append(DamagedStoreFile{backup, path, *copy, why});
    };
    if (mainHasText)
        keepAside(false, store->m_mainPath, QStringLiteral("store"), mainBytes, mainError);
    if (backupDamaged)
        keepAside(true, store->m_backupPath, QStringLiteral("store backup"), backupBytes,
                  backupError);

    QString writeError;
    if (!repairBoth(store->m_mainPath, store->m_backupPath, store->serialized(), &writeError))
        throw StorageError(QStringLiteral("Unable to write the store file %1: %2")
                               .arg(store->m_mainPath, writeError)
                               .toStdString());
    ++store->m_openRewrites;
    // Until the user has been told of the damage, the daily copies are the only other record of
    // what was lost: this run removes none of them.
    store->m_keepOldCopies = !store->m_damagedFiles.isEmpty();
    return store;
}

std::optional<StorageValue> PersistentStore::get(const QString& key) const {
    auto it = m_map.find(key.toStdString());
    if (it == m_map.end())
        return std::nullopt;
    // Only strings, numbers and bools are ever written; anything else is not a value of ours.
    return storageValueFromJsonOrNone(*it);
}

std::optional<QString> PersistentStore::otherKindText(const QString& key) const {
    auto it = m_map.find(key.toStdString());
    if (it == m_map.end())
        return std::nullopt;
    return otherKindTextOfJson(*it);
}

void PersistentStore::put(const QString& key, const StorageValue& value) {
    m_map[key.toStdString()] = storageValueToJson(value);
    scheduleRewrite();
}

void PersistentStore::remove(const QString& key) {
    if (m_map.erase(key.toStdString()) > 0)
        scheduleRewrite();
}

QString PersistentStore::folder() const {
    return QFileInfo(m_mainPath).absolutePath();
}

QStringList PersistentStore::keys() const {
    QStringList result;
    result.reserve(static_cast<qsizetype>(m_map.size()));
    for (auto it = m_map.begin(); it != m_map.end(); ++it)
        result.append(QString::fromStdString(it.key()));
    return result;
}

QByteArray PersistentStore::serialized() const {
    const std::string text = storeMapText(m_map);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool PersistentStore::flush() {
    // The files may have become writable again since the last failed rewrite: what they miss is
    // tried once more rather than left for a later change that may never come.
    if (m_saveError)
        m_pending = true;
    if (m_pending)
        rewriteNow();
    if (m_writer) {
        m_writer->waitIdle();
        const StoreFileWriter::Outcome outcome = m_writer->lastOutcome();
        applyOutcome(outcome.attempt, outcome.error);
    }
    return !m_saveError;
}

void PersistentStore::applyOutcome(int attempt, const QString& error) {
    // Outcomes arrive queued from the writer, and flush may have taken a newer one already.
    if (attempt <= m_lastOutcomeAttempt)
        return;
    m_lastOutcomeAttempt = attempt;
    if (error.isEmpty()) {
        m_retryDelayMs = firstRetryDelayMs;
        m_retryTimer.stop();
        if (!m_saveError)
            return;
        m_saveError.reset();
        qInfo().noquote() << "The store is saved again";
        Q_EMIT saveStatusChanged();
        return;
    }
    // The map in memory still holds every change; it is written whole by the next rewrite, which
    // a timer starts at growing intervals so that a folder that comes back is caught up with
    // without hammering one that does not.
    if (!m_retryTimer.isActive()) {
        m_retryTimer.start(m_retryDelayMs);
        m_retryDelayMs = std::min(m_retryDelayMs * 2, maxRetryDelayMs);
    }
    if (m_saveError == error)
        return;
    // Logged once per reason, not once per attempt.
    qWarning().noquote() << "Unable to save the store:" << error;
    m_saveError = error;
    Q_EMIT saveStatusChanged();
}

void PersistentStore::scheduleRewrite() {
    if (m_pending)
        return;
    m_pending = true;
    // One rewrite per turn of the event loop, whatever the number of writes in it.
    QMetaObject::invokeMethod(this, &PersistentStore::rewriteNow, Qt::QueuedConnection);
}

void PersistentStore::rewriteNow() {
    if (!m_pending)
        return;
    m_pending = false;
    if (!m_writer) {
        // The writer is stopped before this object goes, and a queued call to an object that is
        // gone is dropped.
        m_writer = std::make_unique<StoreFileWriter>(
            m_mainPath, m_backupPath, m_keepOldCopies,
            [this](const StoreFileWriter::Outcome& outcome) {
                QMetaObject::invokeMethod(
                    this, [this, outcome] { applyOutcome(outcome.attempt, outcome.error); },
                    Qt::QueuedConnection);
            });
    }
    m_writer->submit(serialized(), m_dailyCopies.dueCopyPath(TestHooks::dateTimeNow().date()));
}

std::shared_ptr<Storage> StorageProviderPrefs::provide() {
    const std::optional<QString> folder = m_locator ? m_locator() : std::nullopt;
    if (!folder || folder->isEmpty())
        throw StorageError("Unable to get application documents directory");
    return std::make_shared<StoragePrefs>(PersistentStore::open(*folder, storeName));
}

std::optional<QString> StorageProviderPrefs::xdgDocumentsDir(
    const QProcessEnvironment& environment, const std::optional<QByteArray>& userDirs) {
    const QString home = environment.value(QStringLiteral("HOME"));
    // Unset and empty alike stand for the home folder.
    QString named = environment.value(QStringLiteral("XDG_DOCUMENTS_DIR"));
    if (userDirs) {
        // The file is sourced by a shell: its last assignment wins over the environment. Only
        // the form its own format allows is read here: "$HOME/…" or an absolute path in
        // double quotes.
        static const QByteArray key = "XDG_DOCUMENTS_DIR=";
        for (const QByteArray& rawLine : userDirs->split('\n')) {
            const QByteArray line = rawLine.trimmed();
            if (line.startsWith('#') || !line.contains("XDG_DOCUMENTS_DIR"))
                continue;
            if (!line.startsWith(key))
                return std::nullopt;
            const QByteArray quoted = line.mid(key.size());
            if (quoted.size() < 2 || !quoted.startsWith('"') || !quoted.endsWith('"'))
                return std::nullopt;
            QString value = QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
            if (value.startsWith(QLatin1String("$HOME/")) || value == QLatin1String("$HOME"))
                value = home + value.mid(5);
            else if (!value.isEmpty() && !value.startsWith(QLatin1Char('/')))
                return std::nullopt;
            named = value;
        }
    }
    const QString folder = named.isEmpty() ? home : named;
    if (hasShellSpecial(folder))
        return std::nullopt;
    return folder;
}

std::optional<QString> StorageProviderPrefs::documentsFolder() {
#ifdef Q_OS_WIN
    PWSTR path = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path) {
        const QString result = QString::fromWCharArray(path);
        CoTaskMemFree(path);
        if (!result.isEmpty())
            return result;
    }
#elif defined(Q_OS_LINUX)
    // Most systems name the folder in the plain form that can be read here, which spares
    // start-up a process. Without the program, the toolkit's location below applies, as ever.
    const bool hasProgram = !QStandardPaths::findExecutable(QStringLiteral("xdg-user-dir")).isEmpty();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (configHome.isEmpty())
        configHome = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
    std::optional<QByteArray> userDirs;
    QFile userDirsFile(configHome + QStringLiteral("/user-dirs.dirs"));
    // A settings file that cannot be read, or an unusually long one, is left to the program.
    const bool readable = !userDirsFile.exists() ||
                          (userDirsFile.open(QIODevice::ReadOnly) && userDirsFile.size() <= 65536);
    if (readable && userDirsFile.isOpen())
        userDirs = userDirsFile.readAll();
    const std::optional<QString> known =
        hasProgram && readable ? xdgDocumentsDir(environment, userDirs) : std::nullopt;
    // A folder named relative to nothing would move with the folder the program is started
    // from, and the habits with it: such a name is not taken from either source.
    if (known && !known->isEmpty() && QDir::isAbsolutePath(*known))
        return known;
    if (hasProgram && !known) {
        // The program is run directly with a fixed argument; no shell is involved.
        QProcess process;
        process.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DOCUMENTS")});
        if (process.waitForStarted(3000) && process.waitForFinished(5000) &&
            process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
            const QString firstLine = QString::fromLocal8Bit(process.readAllStandardOutput())
                                          .section(QLatin1Char('\n'), 0, 0);
            if (!firstLine.trimmed().isEmpty() && QDir::isAbsolutePath(firstLine.trimmed()))
                return firstLine.trimmed();
        }
    }
#endif
    QString fallback = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The toolkit reads the same settings and answers a relative name as it is.
    if (!fallback.isEmpty() && !QDir::isAbsolutePath(fallback))
        fallback = QDir::home().filePath(QStringLiteral("Documents"));
    if (fallback.isEmpty())
        return std::nullopt;
    return fallback;
}
