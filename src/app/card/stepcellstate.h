#pragma once

#include "stepfacts.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

class HabitCardState;

// One step cell's facts, kept up to date from its card, and the cell's pieces at the current point
// of the list animation. Only a cell whose step changed reacts to the animation's frames.
class StepCellState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HabitCardState* card READ card WRITE setCard NOTIFY inputChanged)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY inputChanged)
    // The list animation, uneased; the cell eases it in.
    Q_PROPERTY(qreal animation READ animation WRITE setAnimation NOTIFY inputChanged)

    Q_PROPERTY(StepFacts facts READ facts NOTIFY factsChanged)
    // Under the cover: the letter (open look), or an empty line in its place (part look).
    Q_PROPERTY(bool letterShown READ letterShown NOTIFY lookChanged)
    Q_PROPERTY(bool lookShown READ lookShown NOTIFY lookChanged)
    Q_PROPERTY(qreal fade READ fade NOTIFY lookChanged)
    Q_PROPERTY(qreal revealCut READ revealCut NOTIFY lookChanged)
    Q_PROPERTY(bool revealing READ revealing NOTIFY factsChanged)
    Q_PROPERTY(qreal coverShare READ coverShare NOTIFY lookChanged)
    Q_PROPERTY(bool closedLookShown READ closedLookShown NOTIFY lookChanged)

public:
    explicit StepCellState(QObject* parent = nullptr);

    HabitCardState* card() const { return m_card; }
    void setCard(HabitCardState* card);
    int step() const { return m_step; }
    void setStep(int step);
    qreal animation() const { return m_animation; }
    void setAnimation(qreal animation);

    const StepFacts& facts() const { return m_facts; }
    StepFacts::Look look() const { return m_look; }
    bool letterShown() const { return m_look == StepFacts::Look::Open; }
    bool lookShown() const { return m_look != StepFacts::Look::Nothing; }
    qreal fade() const { return m_fade; }
    qreal revealCut() const { return m_revealCut; }
    bool revealing() const { return m_facts.kind() == StepFacts::Kind::Reveal; }
    qreal coverShare() const { return m_coverShare; }
    bool closedLookShown() const { return m_closedLookShown; }

Q_SIGNALS:
    void inputChanged();
    void factsChanged();
    void lookChanged();

private:
    void updateFacts();
    void updateLook();

    QPointer<HabitCardState> m_card;
    int m_step = 0;
    qreal m_animation = 1;
    StepFacts m_facts;
    StepFacts::Look m_look = StepFacts::Look::Nothing;
    qreal m_fade = 0;
    qreal m_revealCut = 0;
    qreal m_coverShare = 1;
    bool m_closedLookShown = true;
};
