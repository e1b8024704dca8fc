/*
 * Lets the window drive the engine's asynchronous item creation; a null engine or another window
 * type changes nothing.
 */
#include "windowincubation.h"

#include <QQmlEngine>
#include <QQuickWindow>

bool shareWindowIncubation(QQmlEngine* engine, QObject* window) {
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!engine || !quickWindow)
        return false;
    engine->setIncubationController(quickWindow->incubationController());
    return true;
}
