#pragma once

class QObject;
class QQmlEngine;

// Hands the window's incubation controller to the engine that made the window, so that loaders
// marked asynchronous build their items a slice at a time between frames. QQmlApplicationEngine
// does this by itself; a plain engine has no controller, and every asynchronous loader then builds
// its whole item at once when it becomes active. Answers whether `window` is a Qt Quick window.
bool shareWindowIncubation(QQmlEngine* engine, QObject* window);
