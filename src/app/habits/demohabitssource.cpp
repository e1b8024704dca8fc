#include "demohabitssource.h"

#include "domain/demohabits.h"
#include "l10nbridge.h"

QVariantList DemoHabitsSource::habits() const {
    QVariantList result;
    for (const Habit& habit : demoHabits(L10nBridge::current().localeName()))
        result.append(QVariant::fromValue(habit));
    return result;
}
