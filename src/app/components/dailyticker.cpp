#include "dailyticker.h"

#include "startup/testhooks.h"

DailyTicker::DailyTicker(QObject* parent)
    : QObject(parent)
    , m_moment(TestHooks::dateTimeNow()) {
    m_timer.setInterval(pollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { onReading(TestHooks::dateTimeNow()); });
    m_timer.start();
}

void DailyTicker::setRunning(bool running) {
    if (running == m_timer.isActive())
        return;
    if (running)
        m_timer.start();
    else
        m_timer.stop();
    Q_EMIT runningChanged();
}

void DailyTicker::onReading(const QDateTime& reading) {
    // Only a new calendar date gets through, so a clock that merely ticks on within the day costs
    // no rebuild after the first reading.
    if (m_lastPassed && *m_lastPassed == reading.date())
        return;
    m_lastPassed = reading.date();
    if (reading == m_moment)
        return;
    m_moment = reading;
    Q_EMIT momentChanged();
}
