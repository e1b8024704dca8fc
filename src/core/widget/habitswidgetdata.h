#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Habit;

// One active habit as the home-screen list shows it.
struct HabitWidgetItem {
    qint64 id = 0;
    QString name;
    // 32-bit ARGB start colour of the habit's gradient.
    qint64 colorInt = 0;
    // Whether today's step can be clicked.
    bool showProgress = false;
    qint64 openItemsInCurrentStep = 0;
    qint64 itemsInStep = 0;

    static HabitWidgetItem fromHabit(const Habit& habit);
    friend bool operator==(const HabitWidgetItem&, const HabitWidgetItem&) = default;
    QString toString() const;
};

// The whole home-screen list, in the order of the active habits.
struct HabitsListWidgetData {
    QList<HabitWidgetItem> habits;

    static HabitsListWidgetData fromHabits(const QList<Habit>& activeHabits);
    friend bool operator==(const HabitsListWidgetData&, const HabitsListWidgetData&) = default;
    QString toString() const;
    // {"habits":[{"id":…,"name":…,"colorInt":…,"showProgress":…,"openItemsInCurrentStep":…,
    // "itemsInStep":…},…]}, compact.
    QString toJson() const;
};

// The list data of the given active habits as JSON text; logs the text.
QString getHabitsListWidgetDataJson(const QList<Habit>& activeHabits);
