#pragma once

#include "domain/thestate.h"
#include "habits/edithabitresult.h"
#include "platform/services.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <functional>
#include <memory>

class Navigation;

// The new-habit flow, for every place that offers a new habit: opens the editor and turns what it
// answers into a habit or a planned habit.
class NewHabitFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    NewHabitFlow(TheState* state, Navigation* navigation, std::shared_ptr<Analytics> analytics,
                 QObject* parent = nullptr);
    // The instance over the running program's state.
    static NewHabitFlow* create(QQmlEngine* engine, QJSEngine*);

    // Opens the editor for a new habit, named `name` when it is not empty.
    Q_INVOKABLE bool start(const QString& name = QString());
    // Opens the editor for a habit named `name` without the offer to plan it for later (it is a
    // plan already); `onSaved` runs once a saved habit has been added.
    bool startFromPlan(const QString& name, std::function<void()> onSaved);
    // A saved habit is added, a planned one planned; no answer does nothing.
    void applyResult(const EditHabitResult& result);

private:
    QPointer<TheState> m_state;
    QPointer<Navigation> m_navigation;
    std::shared_ptr<Analytics> m_analytics;
};
