#pragma once

#include "domain/crypto.h"
#include "domain/wholefile.h"
#include "startup/di.h"
#include "startup/testhooks.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <memory>
#include <nlohmann/json.hpp>

// Files for the backup tests: the file dialog's answers (TestHooks::pickFile), backups of the
// current data made in a temporary folder, and what was saved there.
class TestFiles : public QObject {
    Q_OBJECT
    // File dialogs shown so far, and the last one's request.
    Q_PROPERTY(int dialogs READ dialogs)
    Q_PROPERTY(bool lastSaving READ lastSaving)
    Q_PROPERTY(QString lastProposedName READ lastProposedName)
    Q_PROPERTY(QString lastTitle READ lastTitle)
public:
    TestFiles(QString folder, std::shared_ptr<Di> di)
        : m_folder(std::move(folder))
        , m_di(std::move(di)) {
        answer(QString());
    }
    ~TestFiles() override {
        TestHooks::pickFile = [](const TestHooks::FileRequest&, TestHooks::FileResult done) {
            done(std::nullopt);
        };
    }

    int dialogs() const { return m_dialogs; }
    bool lastSaving() const { return m_last.saving; }
    QString lastProposedName() const { return m_last.proposedName; }
    QString lastTitle() const { return m_last.title; }

    // Every file dialog from now on picks `path`; an empty path cancels.
    Q_INVOKABLE void answer(const QString& path) {
        m_dialogs = 0;
        TestHooks::pickFile = [this, path](const TestHooks::FileRequest& request,
                                           TestHooks::FileResult done) {
            ++m_dialogs;
            m_last = request;
            done(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
        };
    }

    Q_INVOKABLE QString path(const QString& name) const { return QDir(m_folder).filePath(name); }

    // A backup of the data as it is now, claiming a version code `versionShift` away from the
    // running build's; its path.
    Q_INVOKABLE QString writeBackup(const QString& name, int versionShift = 0) const {
        QString text = m_di->dumpManager()->buildDump();
        if (versionShift != 0) {
            auto dump = nlohmann::ordered_json::parse(Crypto::decryptPrintable(text).toStdString());
            dump["dump_version_code"] = dump["dump_version_code"].get<qint64>() + versionShift;
            text = Crypto::encryptPrintable(QString::fromStdString(dump.dump()));
        }
        return write(name, text.toUtf8());
    }

    // A backup of the data as it is now whose habit list is a text that does not read as one.
    Q_INVOKABLE QString writeBackupWithUnreadableHabits(const QString& name) const {
        auto dump = nlohmann::ordered_json::parse(
            Crypto::decryptPrintable(m_di->dumpManager()->buildDump()).toStdString());
        dump["habits"] = unreadableHabits.toStdString();
        return write(name, Crypto::encryptPrintable(QString::fromStdString(dump.dump())).toUtf8());
    }

    // Puts a habit list that does not read as one into the store and loads everything again, as
    // a start over such a store does: the list is kept aside and the user is to be told.
    Q_INVOKABLE void makeStoredHabitsUnreadable() const {
        m_di->storage->setString(QStringLiteral("habits"), unreadableHabits);
        m_di->theState->onDumpRestored();
    }

    Q_INVOKABLE QString write(const QString& name, const QByteArray& bytes) const {
        QString error;
        const QString target = path(name);
        return WholeFile::writeAtomically(target, bytes, &error) ? target : QString();
    }

    Q_INVOKABLE QString read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Q_INVOKABLE bool exists(const QString& name) const { return QFile::exists(path(name)); }
    // Writes one flag of the store, as an earlier run would have left it.
    Q_INVOKABLE void storeBool(const QString& key, bool value) const {
        m_di->storage->setBool(key, value);
    }
    // And one whole number, given as text so that it may lie beyond what a JavaScript number
    // holds exactly.
    Q_INVOKABLE void storeInt(const QString& key, const QString& digits) const {
        m_di->storage->setInt(key, digits.toLongLong());
    }

private:
    static inline const QString unreadableHabits = QStringLiteral("[{\"id\": 1, \"name\": ");

    QString m_folder;
    std::shared_ptr<Di> m_di;
    int m_dialogs = 0;
    TestHooks::FileRequest m_last;
};
