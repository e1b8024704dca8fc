#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>

// The table of habit gradients as the gradient choice shows it.
class HabitGradients : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count CONSTANT)
public:
    explicit HabitGradients(QObject* parent = nullptr)
        : QObject(parent) {}

    static int count();
    // The gradient's colours, first colour first; none for an index outside the table.
    Q_INVOKABLE static QList<QColor> colors(int index);
};
