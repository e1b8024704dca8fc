#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// The sample habits for views that show what a habit looks like without touching the user's
// data: the density preview, the demo picture, interface tests.
class DemoHabitsSource : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DemoHabits)
    QML_SINGLETON

public:
    explicit DemoHabitsSource(QObject* parent = nullptr)
        : QObject(parent) {}

    // The samples in the language of the catalogue in force, dated from today, with fresh
    // negative ids on every call.
    Q_INVOKABLE QVariantList habits() const;
};
