#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// Whether closing the window keeps the program running in the tray for its reminders; a
// preference of this computer, kept outside the store.
class TraySetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keepRunning READ keepRunning WRITE setKeepRunning NOTIFY keepRunningChanged)

public:
    explicit TraySetting(QObject* parent = nullptr);

    bool keepRunning() const { return m_keepRunning; }
    void setKeepRunning(bool keep);

Q_SIGNALS:
    void keepRunningChanged();

private:
    bool m_keepRunning;
};
