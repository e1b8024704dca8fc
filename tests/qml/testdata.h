#pragma once

#include "entity/futurehabit.h"
#include "entity/habit.h"
#include "habits/edithabitresult.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

// Builds habits for the interface tests from plain objects, e.g.
// TestData.habit({ stepsCount: 8, startDaysAgo: 7, progress: [1, 1],
//                      period: { kind: "days", days: 1, times: 3 } }).
// Dates count back from the program clock's today, so a frozen TestClock fixes them.
class TestData : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // What the habit editor answers when it saved `habit`.
    Q_INVOKABLE QVariant savedResult(const QVariant& habit) const {
        // A variant that holds no Habit would give a default-constructed one here, not an error.
        return QVariant::fromValue(EditHabitResult::saved(habit.value<Habit>()));
    }

    Q_INVOKABLE QVariant futureHabit(qint64 id, const QString& name) const {
        return QVariant::fromValue(FutureHabit(id, name));
    }
    // An id given as text, for ids that a JavaScript number cannot hold exactly.
    Q_INVOKABLE QVariant futureHabitWithIdText(const QString& id, const QString& name) const {
        return QVariant::fromValue(FutureHabit(id.toLongLong(), name));
    }

    // What a paste then inserts.
    Q_INVOKABLE void setClipboardText(const QString& text) const {
        QGuiApplication::clipboard()->setText(text);
    }

    Q_INVOKABLE QVariant habit(const QVariantMap& fields) const {
        // Missing fields and a JavaScript null both give nullopt: a name then falls back to
        // "Read", while a motivation or penalty stays unset.
        const auto text = [&](const char* key) -> std::optional<QString> {
            const QVariant value = fields.value(QLatin1String(key));
            return value.isValid() && !value.isNull() ? std::optional(value.toString())
                                                      : std::nullopt;
        };
        QList<int> progress;
        for (const QVariant& items : fields.value(QStringLiteral("progress")).toList())
            progress.append(items.toInt());
        // Numbers without a default here read as 0 when missing, so without startDaysAgo the habit
        // starts today; with 7 it started a week ago.
        return QVariant::fromValue(Habit({
            .id = fields.value(QStringLiteral("id"), 7).toLongLong(),
            .name = text("name").value_or(QStringLiteral("Read")),
            .motivation = text("motivation"),
            .penalty = text("penalty"),
            .start =
                GDate::today().subtractDays(fields.value(QStringLiteral("startDaysAgo")).toInt()),
            .progress = progress,
            .maxProgressFraction = fields.value(QStringLiteral("maxProgressFraction")).toDouble(),
            .period = period(fields.value(QStringLiteral("period")).toMap()),
            .stepsCount = fields.value(QStringLiteral("stepsCount"), 21).toInt(),
            .gradientIndex = fields.value(QStringLiteral("gradientIndex")).toInt(),
            .letters = text("letters").value_or(QStringLiteral("TOPWORK")),
            .archived = fields.value(QStringLiteral("archived")).toBool(),
            .isDeleted = fields.value(QStringLiteral("isDeleted")).toBool(),
        }));
    }

private:
    // { kind: "days", days, times } (the default: once a day), { kind: "weekdays", dows },
    // { kind: "months" } or { kind: "nothing" }.
    static HabitPeriod period(const QVariantMap& fields) {
        // A missing or unknown kind ends in the last return.
        const QString kind =
            fields.value(QStringLiteral("kind"), QStringLiteral("days")).toString();
        if (kind == QLatin1String("nothing"))
            return HabitPeriodNothing();
        if (kind == QLatin1String("months"))
            return HabitPeriodMonths(1);
        if (kind == QLatin1String("weekdays")) {
            QList<int> dows;
            for (const QVariant& dow : fields.value(QStringLiteral("dows")).toList())
                dows.append(dow.toInt());
            return HabitPeriodDaysOfWeek(dows);
        }
        // An empty object gives once in 1 day; { days: 1, times: 3 } gives three times in 1 day.
        return HabitPeriodSeveralInDays(fields.value(QStringLiteral("days"), 1).toInt(),
                                        fields.value(QStringLiteral("times"), 1).toInt());
    }
};
