#pragma once

#include "entity/habit.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

class DailyTicker;
class L10nBridge;

// The facts one habit card shows, worked out once per change of the habit, of the calendar day
// or of the language rather than in every binding; the card's views only read them.
class HabitCardState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The habit shown and the version before the last change (a Habit, or null).
    Q_PROPERTY(QVariant habit READ habitValue WRITE setHabit NOTIFY inputChanged)
    Q_PROPERTY(QVariant prevHabit READ prevHabitValue WRITE setPrevHabit NOTIFY inputChanged)
    Q_PROPERTY(bool showAllDates READ showAllDates WRITE setShowAllDates NOTIFY inputChanged)
    // The list animation, only while the progress figure moves (the card holds it at 1 otherwise,
    // so that still cards do no work on its frames).
    Q_PROPERTY(qreal listAnimation READ listAnimation WRITE setListAnimation NOTIFY inputChanged)

    Q_PROPERTY(qint64 habitId READ habitId NOTIFY factsChanged)
    // The id as the text the views' object names carry.
    Q_PROPERTY(QString habitKey READ habitKey NOTIFY factsChanged)
    Q_PROPERTY(QString name READ name NOTIFY factsChanged)
    Q_PROPERTY(QColor startColor READ startColor NOTIFY factsChanged)
    Q_PROPERTY(bool hasPrev READ hasPrev NOTIFY factsChanged)
    Q_PROPERTY(bool deleted READ deleted NOTIFY factsChanged)
    Q_PROPERTY(bool wasDeleted READ wasDeleted NOTIFY factsChanged)
    Q_PROPERTY(bool archived READ archived NOTIFY factsChanged)
    Q_PROPERTY(bool wasArchived READ wasArchived NOTIFY factsChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY factsChanged)
    Q_PROPERTY(bool wasFinished READ wasFinished NOTIFY factsChanged)
    Q_PROPERTY(bool canReset READ canReset NOTIFY factsChanged)
    Q_PROPERTY(bool couldReset READ couldReset NOTIFY factsChanged)
    Q_PROPERTY(bool showStartDate READ showStartDate NOTIFY factsChanged)
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY factsChanged)
    Q_PROPERTY(QString periodText READ periodText NOTIFY factsChanged)
    // Whether the steps have dates at all (and so a show-all-dates switch).
    Q_PROPERTY(bool hasDates READ hasDates NOTIFY factsChanged)
    // "Motivation is …", empty without a motivation.
    Q_PROPERTY(QString motivationText READ motivationText NOTIFY factsChanged)
    Q_PROPERTY(QString penalty READ penalty NOTIFY factsChanged)
    Q_PROPERTY(bool hasPenalty READ hasPenalty NOTIFY factsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY factsChanged)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY factsChanged)
    Q_PROPERTY(int todayStep READ todayStep NOTIFY factsChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY factsChanged)
    Q_PROPERTY(bool progressMoves READ progressMoves NOTIFY factsChanged)
    Q_PROPERTY(QList<QColor> gradientColors READ gradientColors NOTIFY factsChanged)
    Q_PROPERTY(QList<QColor> animatedColors READ animatedColors NOTIFY factsChanged)
    Q_PROPERTY(QString formedText READ formedText NOTIFY factsChanged)
    Q_PROPERTY(QString showAllDatesText READ showAllDatesText NOTIFY factsChanged)
    Q_PROPERTY(QString backgroundHintText READ backgroundHintText NOTIFY factsChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged)

public:
    // Texts in the language of `l10n`; a card made by QML takes its engine's catalogue.
    explicit HabitCardState(L10nBridge* l10n = nullptr, QObject* parent = nullptr);

    void classBegin() override {}
    // Its engine's context is known once the object is complete.
    void componentComplete() override;

    QVariant habitValue() const { return QVariant::fromValue(m_habit); }
    QVariant prevHabitValue() const;
    void setHabit(const QVariant& habit);
    void setPrevHabit(const QVariant& prevHabit);
    bool showAllDates() const { return m_showAllDates; }
    void setShowAllDates(bool showAllDates);
    qreal listAnimation() const { return m_listAnimation; }
    void setListAnimation(qreal listAnimation);

    const Habit& habit() const { return m_habit; }
    const std::optional<Habit>& prevHabit() const { return m_prevHabit; }

    qint64 habitId() const { return m_habit.id(); }
    QString habitKey() const { return QString::number(m_habit.id()); }
    QString name() const { return m_habit.name(); }
    QColor startColor() const { return m_facts.startColor; }
    bool hasPrev() const { return m_prevHabit.has_value(); }
    bool deleted() const { return m_habit.isDeleted(); }
    bool wasDeleted() const { return m_prevHabit ? m_prevHabit->isDeleted() : deleted(); }
    bool archived() const { return m_habit.archived(); }
    bool wasArchived() const { return m_facts.wasArchived; }
    bool finished() const { return m_facts.finished; }
    bool wasFinished() const { return m_facts.wasFinished; }
    bool canReset() const { return m_facts.canReset; }
    bool couldReset() const { return m_facts.couldReset; }
    bool showStartDate() const { return m_habit.showStartDate(); }
    QString startDateText() const { return m_facts.startDateText; }
    QString periodText() const { return m_facts.periodText; }
    bool hasDates() const { return !m_habit.period().is<HabitPeriodNothing>(); }
    QString motivationText() const { return m_facts.motivationText; }
    QString penalty() const { return m_habit.penaltyText(); }
    bool hasPenalty() const { return m_habit.penalty().has_value(); }
    int rowCount() const { return m_facts.rowCount; }
    int currentRow() const { return m_facts.currentRow; }
    int todayStep() const { return m_facts.todayStep; }
    int stepCount() const { return m_facts.stepCount; }
    bool progressMoves() const { return m_facts.progressFrom != m_facts.progressTo; }
    QList<QColor> gradientColors() const { return m_facts.gradientColors; }
    QList<QColor> animatedColors() const { return m_facts.animatedColors; }
    QString formedText() const { return m_facts.formedText; }
    QString showAllDatesText() const { return m_facts.showAllDatesText; }
    QString backgroundHintText() const { return m_facts.backgroundHintText; }
    QString progressText() const { return m_progressText; }

    // Works everything out again; called when the calendar day or the language changes.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void inputChanged();
    void factsChanged();
    void progressTextChanged();
    // The habit, its previous version, the date labels or today's step changed: each step cell
    // works out its own facts again.
    void stepsChanged();

private:
    struct Facts {
        QColor startColor;
        bool wasArchived = false;
        bool finished = false;
        bool wasFinished = false;
        bool canReset = false;
        bool couldReset = false;
        QString startDateText;
        QString periodText;
        QString motivationText;
        int rowCount = 0;
        int currentRow = 0;
        int todayStep = 0;
        int stepCount = 0;
        double progressFrom = 0;
        double progressTo = 0;
        QList<QColor> gradientColors;
        QList<QColor> animatedColors;
        QString formedText;
        QString showAllDatesText;
        QString backgroundHintText;

        friend bool operator==(const Facts&, const Facts&) = default;
    };

    void setL10n(L10nBridge* l10n);
    void update(bool inputsChanged);
    void updateProgressText();

    Habit m_habit;
    std::optional<Habit> m_prevHabit;
    bool m_showAllDates = false;
    qreal m_listAnimation = 1;
    Facts m_facts;
    QString m_progressText;
    DailyTicker* m_ticker;
    QPointer<L10nBridge> m_l10n;
};
