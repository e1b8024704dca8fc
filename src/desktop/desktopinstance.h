#pragma once

#include "desktop/commandline.h"
#include "desktop/singleinstance.h"

#include <QObject>
#include <QSize>
#include <QVariantMap>
#include <memory>
#include <optional>

class QWindow;
class TheState;

// The one running copy of the window for a store: a second start hands over to it and ends;
// the first holds the store's lock and answers on the local socket.
class DesktopInstance final : public QObject {
    Q_OBJECT
public:
    explicit DesktopInstance(const DocumentsLocator& documents, QObject* parent = nullptr);

    // Serves a command-line request without a window and returns its exit code; none when the
    // window is to start. Call before any application object exists.
    static std::optional<int> runCommandLineIfAsked(int& argc, char* argv[],
                                                    const DocumentsLocator& documents);

    // The store's folder as found once at start, for whoever opens the store next.
    DocumentsLocator documentsLocator() const;

    // ExitCode::done when a running copy took over this start; storeUnavailable when another
    // process holds the store and does not answer; none when this process is now the one.
    std::optional<int> handOverOrLock();
    // Why handOverOrLock() refused when the lock is held on another computer, for the user to
    // read (nothing was printed yet); empty otherwise.
    QString lockProblem() const { return m_lockProblem; }
    // Starts answering on the socket; a failure is logged, the window runs all the same.
    void serve(TheState* state);
    // Where the window was last time, as initial properties of the QML window that is about to
    // be made (see WindowPlacement::asWindowProperties); empty the first time.
    QVariantMap lastWindowPlacement(QSize minimum) const;
    // Brings the window to the front when a second start hands over, and notes its place when
    // the program quits.
    void attachWindow(QWindow* window);

Q_SIGNALS:
    void activationRequested();

private:
    DocumentsLocator m_documents;
    std::optional<QString> m_folder;
    std::optional<InstanceAddress> m_address;
    std::unique_ptr<StoreLock> m_lock;
    InstanceServer* m_server = nullptr;
    QString m_lockProblem;
};
