#pragma once

#include "domain/habitmapper.h"
#include "domain/habitreminderidprovider.h"

#include <QString>

// Converts a decoded habit list from any older stored format, step by step, to the current one.
class HabitMigrations {
public:
    static constexpr int currentVersion = 4;

    explicit HabitMigrations(HabitReminderIdProvider habitReminderIdProvider)
        : m_habitReminderIdProvider(std::move(habitReminderIdProvider)) {}

    // The list in the current format; a version at or above it returns the list unchanged.
    // Throws StoredFormatError when an object does not have the shape of its version.
    JsonList migrate(JsonList habits, int version);

    static JsonList from0to1(const JsonList& habits);
    // Draws one reminder id per habit with a reminder, in list order.
    JsonList from1to2(const JsonList& habits);
    static JsonList from2to3(const JsonList& habits);
    static JsonList from3to4(const JsonList& habits);

    // Opened items as one digit text per step: full steps first, the partial one last, at most
    // 21 steps.
    static QString makeProgressString(int count, int times);

private:
    HabitReminderIdProvider m_habitReminderIdProvider;
};
