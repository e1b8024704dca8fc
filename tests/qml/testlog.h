/*
 * Lets interface tests read the lines a shared RecordingLogger has kept; clear() empties the
 * logger itself, so the lines are gone for its other holders too.
 */
#pragma once

#include "recordinglogger.h"

#include <QObject>
#include <QStringList>
#include <memory>

// The debug-log lines written while the interface tests run.
class TestLog : public QObject {
    Q_OBJECT
public:
    explicit TestLog(std::shared_ptr<RecordingLogger> logger, QObject* parent = nullptr)
        : QObject(parent)
        , m_logger(std::move(logger)) {}

    Q_INVOKABLE QStringList lines() const { return m_logger->lines; }
    Q_INVOKABLE void clear() { m_logger->lines.clear(); }

private:
    std::shared_ptr<RecordingLogger> m_logger;
};
