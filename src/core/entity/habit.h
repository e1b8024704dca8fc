#pragma once

#include "gdate.h"
#include "habitperiod.h"
#include "habitreminder.h"
#include "progress.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// Every field of a habit, for building one by name: Habit({.id = 1, .name = …, …}).
struct HabitFields {
    qint64 id = 0;
    QString name{};
    std::optional<QString> motivation{};
    std::optional<QString> penalty{};
    GDate start{};
    // Only habits carried over from the oldest stored format have one; no operation reads it.
    std::optional<GDate> finish{};
    QList<int> progress{};
    double maxProgressFraction = 0.0;
    HabitPeriod period{};
    int stepsCount = 21;
    int gradientIndex = 0;
    QList<HabitReminder> reminders{};
    QString letters{};
    bool archived = false;
    bool isDeleted = false;
};

// The fields a copy replaces; absent ones are kept. Motivation and penalty are wrapped once
// more so that a copy can clear them: .motivation = std::optional<QString>() sets none.
struct HabitChanges {
    std::optional<QString> name{};
    std::optional<std::optional<QString>> motivation{};
    std::optional<std::optional<QString>> penalty{};
    std::optional<GDate> start{};
    std::optional<QList<int>> progress{};
    std::optional<double> maxProgressFraction{};
    std::optional<HabitPeriod> period{};
    std::optional<int> stepsCount{};
    std::optional<int> gradientIndex{};
    std::optional<QList<HabitReminder>> reminders{};
    std::optional<QString> letters{};
    std::optional<bool> archived{};
    std::optional<bool> isDeleted{};
};

// A habit: what to do, how often, how many steps, how far the user has come. Every change
// builds a new habit.
class Habit {
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString motivation READ motivationText CONSTANT)
    Q_PROPERTY(QString penalty READ penaltyText CONSTANT)
    Q_PROPERTY(GDate start READ start CONSTANT)
    Q_PROPERTY(QList<int> progress READ progress CONSTANT)
    Q_PROPERTY(double maxProgressFraction READ maxProgressFraction CONSTANT)
    Q_PROPERTY(int stepsCount READ stepsCount CONSTANT)
    Q_PROPERTY(int gradientIndex READ gradientIndex CONSTANT)
    Q_PROPERTY(QString letters READ letters CONSTANT)
    Q_PROPERTY(bool archived READ archived CONSTANT)
    Q_PROPERTY(bool isDeleted READ isDeleted CONSTANT)

public:
    // An empty habit without a calendar; exists for containers and the meta-type system.
    Habit()
        : Habit(HabitFields{}) {}
    explicit Habit(HabitFields fields);

    qint64 id() const { return m_id; }
    const QString& name() const { return m_name; }
    const std::optional<QString>& motivation() const { return m_motivation; }
    const std::optional<QString>& penalty() const { return m_penalty; }
    QString motivationText() const { return m_motivation.value_or(QString()); }
    QString penaltyText() const { return m_penalty.value_or(QString()); }
    const GDate& start() const { return m_start; }
    const std::optional<GDate>& finish() const { return m_finish; }
    const QList<int>& progress() const { return m_progress; }
    double maxProgressFraction() const { return m_maxProgressFraction; }
    const HabitPeriod& period() const { return m_period; }
    int stepsCount() const { return m_stepsCount; }
    int gradientIndex() const { return m_gradientIndex; }
    const QList<HabitReminder>& reminders() const { return m_reminders; }
    const QString& letters() const { return m_letters; }
    bool archived() const { return m_archived; }
    bool isDeleted() const { return m_isDeleted; }

    Q_INVOKABLE int itemsInStep() const { return m_period.itemsPerStep(); }
    Q_INVOKABLE int todayStep() const;
    Q_INVOKABLE GDate stepStart(int n) const { return m_period.stepStart(m_start, n); }
    // Whether step i may be clicked.
    Q_INVOKABLE bool isStepActive(int i) const;
    // Whether a reset is offered: something was missed, or, without a calendar, something was
    // opened short of all.
    Q_INVOKABLE bool canReset() const;
    Q_INVOKABLE bool isFinished() const { return ProgressX::isFullyOpen(*this); }
    Q_INVOKABLE bool showStartDate() const { return !m_period.is<HabitPeriodNothing>(); }
    Q_INVOKABLE bool canEdit() const { return !m_archived; }
    Q_INVOKABLE bool canArchive() const { return !m_archived; }
    Q_INVOKABLE int openSteps() const { return ProgressX::openSteps(*this); }
    Q_INVOKABLE double openFraction() const { return ProgressX::openFraction(*this); }
    Q_INVOKABLE QString letterOfStep(int step) const {
        return Letters::letterOfStep(m_letters, step);
    }

    // The given fields replaced, the id kept and no finish date.
    Habit copy(const HabitChanges& changes) const;
    // One more item in an active step, or back to none from a full step; an inactive step
    // leaves the habit as it is.
    Habit onStepClicked(int i) const;
    // Keeps the run of open steps before today's step and starts over from it.
    Habit reset() const;
    Habit makeArchived() const { return copy({.archived = true}); }
    Habit makeActive() const { return copy({.archived = false}); }
    Habit makeDeleted() const { return copy({.isDeleted = true}); }
    Habit changeStepsCount(int stepsCount) const;
    Habit changeStartDate(const GDate& start) const;
    Habit changePeriod(const HabitPeriod& period) const;

    QString toString() const;

    // Ignores the finish date; reminders compare without their ids.
    friend bool operator==(const Habit& a, const Habit& b);

private:
    qint64 m_id;
    QString m_name;
    std::optional<QString> m_motivation;
    std::optional<QString> m_penalty;
    GDate m_start;
    std::optional<GDate> m_finish;
    QList<int> m_progress;
    double m_maxProgressFraction;
    HabitPeriod m_period;
    int m_stepsCount;
    int m_gradientIndex;
    QList<HabitReminder> m_reminders;
    QString m_letters;
    bool m_archived;
    bool m_isDeleted;
};

size_t qHash(const Habit& habit, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const Habit& habit);
