#pragma once

#include "domain/thestate.h"
#include "platform/services.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <memory>

// The end of the new-habit flow, for every place that opens the editor for a new habit: what the
// editor answers becomes a habit or a planned habit.
class NewHabitFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    NewHabitFlow(TheState* state, std::shared_ptr<Analytics> analytics, QObject* parent = nullptr);
    // The instance over the running program's state.
    static NewHabitFlow* create(QQmlEngine* engine, QJSEngine*);

    // {kind: "saved", habit} adds the habit, {kind: "planned", futureHabit} plans it; anything
    // else (the editor left without saving) does nothing.
    Q_INVOKABLE void applyResult(const QJSValue& result);

private:
    QPointer<TheState> m_state;
    std::shared_ptr<Analytics> m_analytics;
};
