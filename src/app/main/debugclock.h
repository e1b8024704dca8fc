#pragma once

#include <QObject>
#include <QQmlEngine>

// Moves the program clock by whole days for trying out day changes; the clock then stands still
// at the new reading until moved again.
class DebugClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr qint64 secondsInDay = 86400;

    explicit DebugClock(QObject* parent = nullptr) : QObject(parent) {}

    // Freezes the clock one day after its current reading.
    Q_INVOKABLE void dayForward() { shift(secondsInDay); }
    // Freezes the clock one day before its current reading.
    Q_INVOKABLE void dayBack() { shift(-secondsInDay); }

private:
    static void shift(qint64 seconds);
};
