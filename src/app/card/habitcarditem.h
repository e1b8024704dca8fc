#pragma once

#include <QQuickItem>
#include <QVariant>

// The root of a habit card. It declares the habit and the change report in C++ because QML gives
// every property a change signal of its own name: a QML card could not have both a `habit`
// property and a `habitChanged(newHabit, changeType)` signal.
class HabitCardItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The Habit shown; set by the list for each entry.
    Q_PROPERTY(QVariant habit READ habit WRITE setHabit NOTIFY habitValueChanged REQUIRED)

public:
    explicit HabitCardItem(QQuickItem* parent = nullptr);

    QVariant habit() const { return m_habit; }
    void setHabit(const QVariant& habit);

protected:
    // Places the card's pieces at once: its height is then known to a list before the first
    // frame, so a list can tell how many cards fill its view without building all of them.
    void componentComplete() override;

Q_SIGNALS:
    void habitValueChanged();
    // The card worked out a changed habit; `changeType` is a HabitChangedType value.
    void habitChanged(const QVariant& newHabit, int changeType);

private:
    QVariant m_habit;
};
