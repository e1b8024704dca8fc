#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a quit of the event loop, so that main() unwinds, its
// objects are destroyed in order and the store writes its last change: a logout or a Ctrl+C right
// after a click must not lose it. A second signal while quitting ends the process the usual way.
// One instance at a time; on systems without these signals it does nothing.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    // Before the event loop is asked to quit.
    void received(int signalNumber);

private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
};
