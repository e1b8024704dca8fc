/*
 * Keeps one step cell current in two stages: the card and step number give the facts, then the
 * facts and the animation give the look. A card or step change starts at the first stage, an
 * animation frame at the second, and each stage signals only a real difference.
 */
#include "stepcellstate.h"

#include "components/animationmath.h"
#include "habitcardstate.h"

StepCellState::StepCellState(QObject* parent)
    : QObject(parent) {
    // Replaces the members' starting values with the look of default facts at animation 1.
    updateLook();
}

void StepCellState::setCard(HabitCardState* card) {
    if (card == m_card)
        return;
    // Without this the old card would go on triggering updateFacts().
    if (m_card)
        disconnect(m_card, nullptr, this, nullptr);
    m_card = card;
    if (m_card)
        connect(m_card, &HabitCardState::stepsChanged, this, &StepCellState::updateFacts);
    Q_EMIT inputChanged();
    updateFacts();
}

void StepCellState::setStep(int step) {
    if (step == m_step)
        return;
    m_step = step;
    Q_EMIT inputChanged();
    updateFacts();
}

void StepCellState::setAnimation(qreal animation) {
    if (animation == m_animation)
        return;
    m_animation = animation;
    Q_EMIT inputChanged();
    updateLook();
}

void StepCellState::updateFacts() {
    StepFacts facts = m_card ? StepFacts::of(m_card->habit(), m_card->prevHabit(), m_step,
                                             m_card->showAllDates())
                             : StepFacts();
    // Equal facts leave the look as it was, since it depends on nothing else but the animation.
    if (facts == m_facts)
        return;
    m_facts = std::move(facts);
    Q_EMIT factsChanged();
    updateLook();
}

void StepCellState::updateLook() {
    // The end is exact: a step that slid open shows its letter only at 1.
    const qreal t = m_animation >= 1 ? 1 : AnimationMath::easeIn(m_animation);
    const StepFacts::Look look = m_facts.look(t);
    const qreal fade = m_facts.fade(t);
    const qreal revealCut = m_facts.revealCut(t);
    const qreal coverShare = m_facts.coverShare(t);
    const bool closedLookShown = m_facts.closedLookShown(t);
    // Frames that move nothing in this cell end here, without waking its look bindings.
    if (look == m_look && fade == m_fade && revealCut == m_revealCut &&
        coverShare == m_coverShare && closedLookShown == m_closedLookShown)
        return;
    m_look = look;
    m_fade = fade;
    m_revealCut = revealCut;
    m_coverShare = coverShare;
    m_closedLookShown = closedLookShown;
    Q_EMIT lookChanged();
}
