/*
 * Wraps the sample habits in QVariants for QML; create() takes the language bridge from the
 * engine's context, or passes null when there is none.
 */
#include "demohabitssource.h"

#include "appcontext.h"
#include "domain/demohabits.h"
#include "l10nbridge.h"

DemoHabitsSource* DemoHabitsSource::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    return new DemoHabitsSource(context ? context->l10n() : nullptr);
}

QVariantList DemoHabitsSource::habits() const {
    QVariantList result;
    for (const Habit& habit : demoHabits(catalogueOf(m_l10n).localeName()))
        result.append(QVariant::fromValue(habit));
    return result;
}
