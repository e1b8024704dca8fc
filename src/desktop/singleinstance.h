#pragma once

#include "platform_plugins/methodchannel.h"

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class TheState;

// Where the running copy for one store can be found: the lock file beside the store, and a
// local socket whose name is private to the user and to that store folder, so that two users,
// or a test's temporary store, never meet.
struct InstanceAddress {
    QString storeFolder;
    QString lockPath;
    QString serverName;

    static InstanceAddress forStoreFolder(const QString& storeFolder);
};

// Requests to the running copy travel as one JSON call per line, answered by one JSON line
// (the method channel's encoding). A line longer than this closes the connection.
inline constexpr qsizetype maxRequestLineSize = 64 * 1024;

// The running copy's side of the socket: answers the home-screen list's requests, "hasHabit",
// and "activate" (a second start handing over). Only connections from the same user are served.
class InstanceServer final : public QObject {
    Q_OBJECT
public:
    // `state` must outlive the server.
    InstanceServer(TheState* state, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Listens on `serverName`, replacing a socket file a crashed run left behind; the caller
    // must hold the store's lock. False, with the reason in errorString(), when it cannot.
    bool listen(const QString& serverName);
    QString errorString() const { return m_error; }

Q_SIGNALS:
    // A second start asked this copy to come to the front.
    void activationRequested();

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);
    void serve(QLocalSocket* socket, const QByteArray& line);
    static void writeLine(QLocalSocket* socket, const QByteArray& line);

    TheState* m_state;
    QLocalServer* m_server;
    QString m_error;
    bool m_activatedThisTurn = false;
};

// The other side: one call to the running copy. None when no copy answers on `serverName`
// (nothing listens, or no answer within the timeout).
std::optional<MethodResponse> callRunningInstance(const QString& serverName, const MethodCall& call,
                                                  int timeoutMs = 5000);

// Keeps the store to this process: the lock beside the store, held while the program runs.
class StoreLock {
public:
    explicit StoreLock(const QString& lockPath);
    // Takes the lock unless a live process holds it. A lock left by a dead process is taken
    // over, and so is one whose holder's details cannot be read (empty or damaged) once it is
    // old enough that no holder can still be writing them.
    bool tryLock();
    bool isLocked() const { return m_lock.isLocked(); }
    // The last tryLock could not make the lock file at all: the folder refuses new files (read
    // only, or not this user's), so no copy of the program can hold a lock there either.
    bool cannotBeMade() const {
        return !m_lock.isLocked() && m_lock.error() == QLockFile::PermissionError;
    }
    QString path() const { return m_path; }
    // The computer named in a lock that is not this one's (a store folder shared between
    // computers); none when the lock is ours, this computer's, or cannot be read.
    std::optional<QString> heldOnOtherComputer() const;

private:
    bool isUnreadableAndOld() const;

    QString m_path;
    QLockFile m_lock;
};
