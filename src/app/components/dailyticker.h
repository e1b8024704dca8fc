#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// Polls the program clock and tells when a view has to be built again for a new calendar day.
class DailyTicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The clock reading the content was last built for.
    Q_PROPERTY(QDateTime moment READ moment NOTIFY momentChanged)
    Q_PROPERTY(QDate day READ day NOTIFY momentChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
public:
    static constexpr int pollIntervalMs = 150;

    explicit DailyTicker(QObject* parent = nullptr);

    QDateTime moment() const { return m_moment; }
    QDate day() const { return m_moment.date(); }
    bool running() const { return m_timer.isActive(); }
    void setRunning(bool running);

    // One reading of the clock; the timer feeds them, tests may too.
    void onReading(const QDateTime& reading);

Q_SIGNALS:
    void momentChanged();
    void runningChanged();

private:
    QTimer m_timer;
    QDateTime m_moment;
    std::optional<QDate> m_lastPassed;
};
