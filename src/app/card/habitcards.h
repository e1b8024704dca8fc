#pragma once

#include "entity/habit.h"
#include "habitsizes.h"
#include "stepfacts.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <memory>

class AppLocalizations;
class L10nBridge;
class Repo;

// The habit card's rules for QML: sizes, texts, colours, rows, step facts, and the habit changes
// a card reports (QML cannot call the habit's C++ changes on the value it holds).
class HabitCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the hint about the background animation has been shown in this installation.
    Q_PROPERTY(bool backgroundHintShown READ backgroundHintShown WRITE setBackgroundHintShown NOTIFY
                   backgroundHintShownChanged)

public:
    // Also installs the cell frame images in the engine, before any card can ask for one.
    static HabitCards* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE HabitSizes sizes(qreal fraction) const { return HabitSizes::lerp(fraction); }

    Q_INVOKABLE QString periodString(const Habit& habit) const;
    Q_INVOKABLE QString progressText(double fraction, double maxFraction) const;
    Q_INVOKABLE QString startDateText(const Habit& habit) const;
    Q_INVOKABLE QList<QColor> gradientList(const Habit& habit) const;
    Q_INVOKABLE QColor startColor(const Habit& habit) const;
    // "dd.MM", "MM.yyyy", or empty for a habit without dates.
    Q_INVOKABLE QString dateFormat(const Habit& habit) const;
    Q_INVOKABLE QString stepDateText(const Habit& habit, int step) const;
    Q_INVOKABLE int rowCount(const Habit& habit) const;
    Q_INVOKABLE int rowOf(const Habit& habit, int step) const;
    Q_INVOKABLE int currentRow(const Habit& habit) const;
    // The facts of one step; `prevHabit` (a Habit or null) tells how it moves.
    Q_INVOKABLE StepFacts stepCell(const Habit& habit, int step,
                                   const QVariant& prevHabit = QVariant(),
                                   bool showAllDates = false) const;

    // The changes a card reports; each returns the changed Habit.
    Q_INVOKABLE QVariant reset(const Habit& habit) const;
    Q_INVOKABLE QVariant archived(const Habit& habit) const;
    Q_INVOKABLE QVariant unarchived(const Habit& habit) const;
    Q_INVOKABLE QVariant stepClicked(const Habit& habit, int step) const;

    // The frame image of a step cell (see DayShape).
    Q_INVOKABLE QString dayShapeSource(bool marked, const QColor& borderColor,
                                       const QColor& ringColor, qreal devicePixelRatio) const;

    bool backgroundHintShown() const;
    void setBackgroundHintShown(bool shown);

Q_SIGNALS:
    void backgroundHintShownChanged();

private:
    HabitCards(L10nBridge* l10n, std::shared_ptr<Repo> repo);
    const AppLocalizations& l10n() const;

    QPointer<L10nBridge> m_l10n;
    // The store, or none where no start-up has run (tests of single components).
    std::shared_ptr<Repo> m_repo;

    // Read once from the store; only this object changes the flag.
    mutable std::optional<bool> m_backgroundHintShown;
};
