#include "desktopinstance.h"

#include "desktop/windowplacement.h"
#include "startup/logutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <cstdio>

namespace {
// A copy that is starting holds the lock a moment before it listens.
constexpr int busyWaitMs = 5000;
} // namespace

DesktopInstance::DesktopInstance(const DocumentsLocator& documents, QObject* parent)
    : QObject(parent) {
    // Lets the desktop match the window with its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.topwork.TopWork"));
    m_documents = documents;
    m_folder = documents ? documents() : std::nullopt;
    if (m_folder && !m_folder->isEmpty())
        m_address = InstanceAddress::forStoreFolder(*m_folder);
}

DocumentsLocator DesktopInstance::documentsLocator() const {
    // Finding the folder starts a process on Linux; once per start is enough.
    if (m_folder && !m_folder->isEmpty())
        return [folder = *m_folder]() -> std::optional<QString> { return folder; };
    return m_documents;
}

std::optional<int> DesktopInstance::handOverOrLock() {
    // Without a folder, or one that cannot be made, opening the store reports the reason.
    if (!m_address || !QDir().mkpath(m_address->storeFolder))
        return std::nullopt;
    m_lock = std::make_unique<StoreLock>(m_address->lockPath);
    QElapsedTimer clock;
    clock.start();
    while (true) {
        if (callRunningInstance(m_address->serverName, {QStringLiteral("activate"), nullptr}, 2000))
            return ExitCode::done;
        // In a folder that refuses new files the window still shows the habits; it tells that
        // changes cannot be saved there rather than wait for a copy that cannot exist.
        if (m_lock->tryLock() || m_lock->cannotBeMade())
            return std::nullopt;
        // Another computer's copy cannot be asked, nor seen to have ended: only the user can
        // tell, so waiting would not help.
        if (const std::optional<QString> host = m_lock->heldOnOtherComputer()) {
            m_lockProblem =
                QStringLiteral("the store in %1 is in use by Top Work on the computer \"%2\". If "
                               "Top Work is not running there, remove the file %3 and start "
                               "again.")
                    .arg(QDir::toNativeSeparators(m_address->storeFolder), *host,
                         QDir::toNativeSeparators(m_lock->path()));
            return ExitCode::storeUnavailable;
        }
        if (clock.elapsed() > busyWaitMs) {
            std::fprintf(stderr,
                         "Top Work could not start: another process is using the store in %s "
                         "and does not answer.\n",
                         qUtf8Printable(QDir::toNativeSeparators(m_address->storeFolder)));
            return ExitCode::storeUnavailable;
        }
        QThread::msleep(50);
    }
}

void DesktopInstance::serve(TheState* state) {
    if (!m_address || !m_lock || !m_lock->isLocked())
        return;
    m_server = new InstanceServer(state, this);
    connect(m_server, &InstanceServer::activationRequested, this,
            &DesktopInstance::activationRequested);
    if (!m_server->listen(m_address->serverName))
        LogUtil::d(QStringLiteral("The instance socket could not listen: ") +
                   m_server->errorString());
}

std::optional<int> DesktopInstance::runCommandLineIfAsked(int& argc, char* argv[],
                                                          const DocumentsLocator& documents) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineOptions options = CommandLineOptions::parse(arguments);
    if (options.mode == CommandLineOptions::Mode::Window)
        return std::nullopt;
    // No window and no display: a core application is all a request needs.
    const QCoreApplication app(argc, argv);
    return runCommandLine(options, documents);
}

QVariantMap DesktopInstance::lastWindowPlacement(QSize minimum) const {
    return WindowPlacement::asWindowProperties(WindowPlacement::saved(minimum));
}

void DesktopInstance::attachWindow(QWindow* window) {
    if (!window)
        return;
    const QPointer<QWindow> target(window);
    connect(this, &DesktopInstance::activationRequested, window, [target] {
        if (!target)
            return;
        target->setWindowStates(target->windowStates() & ~Qt::WindowMinimized);
        target->show();
        target->raise();
        target->requestActivate();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, window,
            [target] { WindowPlacement::save(target); });
}
