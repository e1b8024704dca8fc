#include "singleinstance.h"

#include "domain/thestate.h"
#include "startup/logutil.h"
#include "widget/habitsrequesthandler.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTimer>
#include <exception>

#if defined(Q_OS_LINUX)
#include <sys/socket.h>
#include <unistd.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// More than a handful of clients at once is not a launcher or a panel widget.
constexpr int maxConnections = 16;
// A client that has said nothing useful by then is dropped.
constexpr int connectionLifetimeMs = 30000;
// Requests served from one connection before the event loop gets its turn again, so that a
// client sending thousands of lines at once cannot keep the window and other clients waiting.
constexpr int requestsPerTurn = 16;
// Set on a connection whose next requests wait for the next turn.
constexpr const char* resumingProperty = "topworkResuming";
// A holder writes its details into the lock file right after making it; a lock file still
// without them after this long was cut short (a power cut) or damaged, not being written.
constexpr qint64 unreadableLockAgeMs = 3000;

QString userKey() {
#if defined(Q_OS_UNIX)
    return QString::number(::geteuid());
#else
    return qEnvironmentVariable("USERNAME", QStringLiteral("user"));
#endif
}

// Only the user who runs this copy may talk to it.
bool isSameUser(QLocalSocket* socket) {
#if defined(Q_OS_LINUX)
    // The kernel supplies the peer's user id, so it does not depend on anything the client says.
    // If it cannot be read, the connection is refused.
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    // Elsewhere the socket's own access rights (user only) keep others out.
    Q_UNUSED(socket);
    return true;
#endif
}

QByteArray lineOf(const MethodResponse& response) {
    return MethodCodec::encodeResponse(response) + '\n';
}

} // namespace

InstanceAddress InstanceAddress::forStoreFolder(const QString& storeFolder) {
    // Different spellings of one folder, such as a relative path or one with "..", must give the
    // same text, or two copies would compute different addresses for one store.
    const QString folder = QDir::cleanPath(QFileInfo(storeFolder).absoluteFilePath());
    // Sixteen hex digits are 64 bits of the hash: enough to tell folders apart while keeping the
    // socket path short, as Unix systems limit its length.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    InstanceAddress address;
    address.storeFolder = folder;
    address.lockPath = folder + QStringLiteral("/TopWork.lock");
    // The per-user runtime folder is private to the user; without one the name itself carries
    // the user, and the socket file is made user-only.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        address.serverName =
            runtime + QStringLiteral("/topwork-") + digest + QStringLiteral(".socket");
    else
        address.serverName = QStringLiteral("topwork-%1-%2").arg(userKey(), digest);
    return address;
}

InstanceServer::InstanceServer(TheState* state, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_server(new QLocalServer(this)) {
    // Takes effect only if set before listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(maxConnections);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::onNewConnection);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString& serverName) {
    // The caller holds the store's lock, so a socket file by this name is a leftover.
    QLocalServer::removeServer(serverName);
    if (!m_server->listen(serverName)) {
        m_error = m_server->errorString();
        return false;
    }
    return true;
}

void InstanceServer::onNewConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Accepted sockets are children of the server, and this one is already among them: with 16
        // open, the next makes 17 and is turned away.
        const int open = int(m_server->findChildren<QLocalSocket*>().size());
        if (!isSameUser(socket) || open > maxConnections) {
            socket->abort();
            // The disconnected signal may already have scheduled the deletion; asking twice is
            // harmless, as Qt deletes the object once.
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Counted from the connection and not extended by requests. With the socket as context,
        // the timer's call is dropped if the socket is deleted first.
        QTimer::singleShot(connectionLifetimeMs, socket, [socket] { socket->abort(); });
        // Data that arrived before readyRead was connected might raise no further signal, so it is
        // read now.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void InstanceServer::onReadyRead(QLocalSocket* socket) {
    // Lines already read wait for the turn that was asked for, in order.
    if (socket->property(resumingProperty).toBool())
        return;
    for (int served = 0; socket->canReadLine(); ++served) {
        if (served == requestsPerTurn) {
            socket->setProperty(resumingProperty, true);
            QTimer::singleShot(0, socket, [this, socket] {
                socket->setProperty(resumingProperty, false);
                onReadyRead(socket);
            });
            return;
        }
        const QByteArray line = socket->readLine(maxRequestLineSize + 2);
        if (line.size() > maxRequestLineSize || !line.endsWith('\n')) {
            writeLine(socket,
                      lineOf(MethodResponse::failure(QStringLiteral("too-long"),
                                                     QStringLiteral("Request line too long"))));
            socket->disconnectFromServer();
            return;
        }
        serve(socket, line.trimmed());
    }
    if (socket->bytesAvailable() > maxRequestLineSize) {
        writeLine(socket, lineOf(MethodResponse::failure(QStringLiteral("too-long"),
                                                         QStringLiteral("Request line too long"))));
        socket->disconnectFromServer();
    }
}

void InstanceServer::writeLine(QLocalSocket* socket, const QByteArray& line) {
    if (socket && socket->state() == QLocalSocket::ConnectedState)
        socket->write(line);
}

void InstanceServer::serve(QLocalSocket* socket, const QByteArray& line) {
    const QPointer<QLocalSocket> peer(socket);
    const auto reply = [peer](const MethodResponse& response) {
        writeLine(peer, lineOf(response));
    };
    const std::optional<MethodCall> call = MethodCodec::decodeCall(line);
    if (!call) {
        reply(MethodResponse::failure(QStringLiteral("bad-call"),
                                      QStringLiteral("The call could not be read")));
        return;
    }
    try {
        if (call->method == QLatin1String("activate")) {
            reply(MethodResponse::success());
            // Coming to the front once is all any number of requests at once can ask for.
            if (!m_activatedThisTurn) {
                m_activatedThisTurn = true;
                QTimer::singleShot(0, this, [this] { m_activatedThisTurn = false; });
                Q_EMIT activationRequested();
            }
            return;
        }
        if (call->method == QLatin1String("hasHabit")) {
            const Json* id =
                call->arguments.is_object() ? JsonRead::find(call->arguments, "habitId") : nullptr;
            if (!id || !id->is_number_integer()) {
                reply(MethodResponse::failure(QStringLiteral("bad-arguments"),
                                              QStringLiteral("hasHabit needs an integer habitId")));
                return;
            }
            const std::optional<Habit> habit = m_state->findHabit(id->get<qint64>());
            reply(MethodResponse::success(habit.has_value() && !habit->isDeleted()));
            return;
        }
        if (call->method != QLatin1String("trackHabit") &&
            call->method != QLatin1String("onHabitCurrentStepClicked") &&
            call->method != QLatin1String("getHabitsListWidgetData")) {
            reply(MethodResponse::failure(QStringLiteral("unknown-method"),
                                          QStringLiteral("No such method: ") +
                                              call->method.left(100)));
            return;
        }
        // The caller may be a script that ends with the answer: a change the store files did
        // not take is not answered as done. The window keeps it and saves it when it can.
        const bool changes = call->method != QLatin1String("getHabitsListWidgetData");
        const auto answer = [reply, changes,
                             state = QPointer<TheState>(m_state)](const MethodResponse& response) {
            if (changes && response.isSuccess() && state && !state->saveNow()) {
                reply(MethodResponse::failure(
                    QStringLiteral("not-saved"),
                    QStringLiteral("the change is kept in the open window but could not be "
                                   "saved: ") +
                        state->saveError()));
                return;
            }
            reply(response);
        };
        // The token goes back on the same connection, as a call line before the answer.
        const HabitsRequestHandler handler(
            HabitsRequestHandler::Entry::Foreground,
            [state = QPointer<TheState>(m_state)] {
                return state ? state->activeHabits() : QList<Habit>();
            },
            [state = QPointer<TheState>(m_state)](qint64 habitId, bool onlyIncrement) {
                if (state)
                    state->trackHabitCurrentStep(habitId, onlyIncrement);
            },
            [peer](const QString& token, HabitsRequestHandler::ConsumedDone done) {
                Json arguments = Json::object();
                arguments["token"] = token.toStdString();
                writeLine(peer, MethodCodec::encodeCall(
                                    {QStringLiteral("trackHabitConsumed"), arguments}) +
                                    '\n');
                done(std::nullopt);
            });
        handler.handle(*call, answer);
    } catch (const std::exception& e) {
        reply(MethodResponse::failure(QStringLiteral("error"), QString::fromUtf8(e.what())));
    }
}

std::optional<MethodResponse> callRunningInstance(const QString& serverName, const MethodCall& call,
                                                  int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return std::nullopt;
    socket.write(MethodCodec::encodeCall(call) + '\n');
    QElapsedTimer clock;
    // Started after connecting, which has a timeout of its own, so with 5000 ms the whole call can
    // take up to about 10 seconds.
    clock.start();
    while (true) {
        while (!socket.canReadLine()) {
            if (socket.bytesAvailable() > MethodCodec::maxMessageSize)
                return std::nullopt;
            // Each wait gets only what is left: after 1200 of 5000 ms, 3800 remain. Lines skipped
            // below do not restart the clock.
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0 || !socket.waitForReadyRead(int(left)))
                return std::nullopt;
        }
        const QByteArray line = socket.readLine(MethodCodec::maxMessageSize).trimmed();
        // Calls from the copy (the token handed back) come before the answer.
        const std::optional<Json> value = MethodCodec::parseBounded(line);
        if (value && value->is_object() && value->contains("method"))
            continue;
        return MethodCodec::decodeResponse(line);
    }
}

StoreLock::StoreLock(const QString& lockPath)
    : m_path(lockPath)
    , m_lock(lockPath) {
    // A running copy may hold the lock for days; only a dead holder makes it stale.
    m_lock.setStaleLockTime(0);
}

bool StoreLock::tryLock() {
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError || !isUnreadableAndOld())
        return false;
    // Two starts may find the same damaged lock: the one that removes it second must not remove
    // the lock the first has taken meanwhile, so both remove under one more lock, and look again.
    QLockFile removing(m_path + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0) || !isUnreadableAndOld())
        return false;
    LogUtil::d(QStringLiteral("Taking over an unreadable lock: ") + m_path);
    return m_lock.removeStaleLockFile() && m_lock.tryLock(0);
}

bool StoreLock::isUnreadableAndOld() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(m_path);
    if (!file.exists())
        return false;
    const qint64 age =
        QDateTime::currentMSecsSinceEpoch() - file.lastModified().toMSecsSinceEpoch();
    return qAbs(age) > unreadableLockAgeMs;
}

std::optional<QString> StoreLock::heldOnOtherComputer() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.isLocked() || !m_lock.getLockInfo(&pid, &host, &application) || host.isEmpty() ||
        host == QSysInfo::machineHostName())
        return std::nullopt;
    return host;
}
