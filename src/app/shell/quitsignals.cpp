#include "quitsignals.h"

#include "startup/logutil.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};
// [0] is written by the handler, [1] is read on the event loop.
int pipeEnds[2] = {-1, -1};

void onSignal(int signalNumber) {
    // Only async-signal-safe calls here: hand the number to the event loop, and let a second
    // signal of this kind act as if nothing had been installed.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    ::signal(signalNumber, SIG_DFL);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent) {
    if (pipeEnds[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) {
        LogUtil::d(QStringLiteral("QuitSignals: no socket pair; signals end the process at once"));
        return;
    }
    for (int end : pipeEnds) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        // The handler must never block, even when nobody reads.
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onReadable);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    if (!m_notifier)
        return;
    for (int signalNumber : handledSignals)
        ::signal(signalNumber, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignals::onReadable() {
    unsigned char byte = 0;
    while (::read(pipeEnds[1], &byte, 1) == 1) {
        LogUtil::d(QStringLiteral("QuitSignals: signal %1, quitting").arg(int(byte)));
        Q_EMIT received(int(byte));
    }
    QCoreApplication::quit();
}

#else

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent) {}

QuitSignals::~QuitSignals() = default;

void QuitSignals::onReadable() {}

#endif
