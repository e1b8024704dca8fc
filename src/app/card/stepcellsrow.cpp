/*
 * Keeps one row of step cells in step with the row's own properties, making the cells while the
 * row is active and dropping them when it is not. A changed property is stored, handed to the
 * cells that exist and then signalled; with no cells it is just stored, and makeCells() feeds it
 * in later. Cells report clicks and moves back through the row, which adds the step number.
 * Nothing is made before the component is complete.
 */
#include "stepcellsrow.h"

#include "components/componenthost.h"
#include "habitcardstate.h"
#include "stepcelllook.h"
#include "stepface.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <algorithm>
#include <cmath>
#include <utility>

StepCellsRow::StepCellsRow(QQuickItem* parent)
    : QQuickItem(parent) {}

// The base classes release the cells after this class's members are gone, and the handlers
// connected in makeCells() use those members.
StepCellsRow::~StepCellsRow() {
    // The cells are child objects and go with the row; they must not report on the way.
    for (const QPointer<StepFace>& cell : std::as_const(m_cells))
        if (cell)
            disconnect(cell, nullptr, this, nullptr);
}

void StepCellsRow::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    // Handlers of activeChanged run before this and still find the old cells; countChanged follows
    // once they are made or dropped.
    sync();
}

// The order matters: the input is stored first because several of the apply functions read the
// member, and the signal comes last so that its handlers find the cells already updated.
template <typename T, typename Apply>
void StepCellsRow::take(T& input, T value, void (StepCellsRow::*changed)(), Apply apply) {
    if (value == input)
        return;
    input = std::move(value);
    for (int i = 0; i < m_cells.size(); ++i)
        if (StepFace* cell = m_cells.at(i))
            apply(cell, i);
    Q_EMIT(this->*changed)();
}

void StepCellsRow::setCard(HabitCardState* card) {
    take(m_card, QPointer(card), &StepCellsRow::cardChanged,
         [card](StepFace* cell, int) { cell->setCard(card); });
}

void StepCellsRow::setLook(StepCellLook* look) {
    take(m_look, QPointer(look), &StepCellsRow::lookChanged,
         [look](StepFace* cell, int) { cell->setLook(look); });
}

void StepCellsRow::setFirstStep(int firstStep) {
    // A new first step renumbers every cell, so focus and animation are fed again too: with
    // firstStep 14, the cell at index 3 shows step 17.
    take(m_firstStep, firstStep, &StepCellsRow::firstStepChanged,
         [this](StepFace* cell, int index) { feed(cell, index); });
}

void StepCellsRow::setAnimation(qreal animation) {
    take(m_animation, animation, &StepCellsRow::animationChanged,
         [this](StepFace* cell, int) { feedAnimation(cell); });
}

void StepCellsRow::setFocusStep(int focusStep) {
    take(m_focusStep, focusStep, &StepCellsRow::focusStepChanged,
         [this](StepFace* cell, int) { cell->setFocusStop(cell->step() == m_focusStep); });
}

void StepCellsRow::setTakeFocusStep(int takeFocusStep) {
    take(m_takeFocusStep, takeFocusStep, &StepCellsRow::takeFocusStepChanged,
         [this](StepFace* cell, int) {
             // A negative takeFocusStep means no cell, whatever steps the cells hold.
             cell->setTakeFocus(m_takeFocusStep >= 0 && cell->step() == m_takeFocusStep);
         });
}

void StepCellsRow::componentComplete() {
    QQuickItem::componentComplete();
    sync();
}

void StepCellsRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Cells are placed relative to the row, so a mere move needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

// Safe to call repeatedly: it acts only when the cells present disagree with the active flag.
void StepCellsRow::sync() {
    if (!isComponentComplete())
        return;
    if (m_active && m_cells.isEmpty())
        makeCells();
    else if (!m_active && !m_cells.isEmpty())
        dropCells();
}

void StepCellsRow::makeCells() {
    // Each cell is made as QML makes an item, in the row's context: its attached properties
    // (what a screen reader hears) need one.
    QQmlContext* context = qmlContext(this);
    for (int i = 0; i < cellsPerRow; ++i) {
        auto* cell = new StepFace;
        if (context)
            QQmlEngine::setContextForObject(cell, context);
        // Called through the interface because QQuickItem declares it protected.
        static_cast<QQmlParserStatus*>(cell)->classBegin();
        cell->setParent(this);
        cell->setParentItem(this);
        cell->setLook(m_look);
        cell->setCard(m_card);
        feed(cell, i);
        // The step is read when the signal arrives, since feed() may have renumbered the cell by
        // then.
        connect(cell, &StepFace::clicked, this, [this, cell] { Q_EMIT clicked(cell->step()); });
        connect(cell, &StepFace::moveRequested, this,
                [this, cell](int delta) { Q_EMIT moveRequested(cell->step(), delta); });
        // A cell's facts can change without any input of the row changing, and with them whether
        // it moves.
        connect(cell, &StepFace::factsChanged, this, [this, cell] { feedAnimation(cell); });
        m_cells.append(cell);
    }
    // Cells get their places before they are completed, so completion already sees the final size.
    layOut();
    for (const QPointer<StepFace>& cell : std::as_const(m_cells))
        if (cell)
            static_cast<QQmlParserStatus*>(cell.data())->componentComplete();
    Q_EMIT countChanged();
}

void StepCellsRow::dropCells() {
    // Dropped with its cell, the focus would be nowhere in the window.
    if (std::any_of(m_cells.cbegin(), m_cells.cend(),
                    [](const QPointer<StepFace>& cell) { return cell && cell->hasActiveFocus(); }))
        Q_EMIT focusLeaving();
    // The list is emptied before any cell goes, so code run by a drop finds no cells here and
    // cannot drop them twice.
    const QList<QPointer<StepFace>> cells = std::exchange(m_cells, {});
    for (const QPointer<StepFace>& cell : cells) {
        if (!cell)
            continue;
        disconnect(cell, nullptr, this, nullptr);
        // What dropped the row's cells may be a binding that one of them set off.
        ComponentItems::drop(cell);
    }
    Q_EMIT countChanged();
}

void StepCellsRow::layOut() {
    // On whole pixels, so that each cell's frame covers its cover and the gradient edge exactly.
    const qreal rowWidth = width();
    for (int i = 0; i < m_cells.size(); ++i) {
        StepFace* cell = m_cells.at(i);
        if (!cell)
            continue;
        // Neighbours round the same shared edge, so they neither overlap nor leave a gap. Seven
        // cells in 100 pixels would have edges at 0, 14, 29 and 43, giving widths of 14, 15 and
        // 14.
        const qreal left = std::round(i * rowWidth / cellsPerRow);
        const qreal right = std::round((i + 1) * rowWidth / cellsPerRow);
        cell->setPosition(QPointF(left, 0));
        cell->setSize(QSizeF(right - left, height()));
    }
}

void StepCellsRow::feed(StepFace* cell, int index) {
    const int step = m_firstStep + index;
    // The step goes in first, because feedAnimation() asks the cell for its facts.
    cell->setStep(step);
    feedAnimation(cell);
    cell->setFocusStop(step == m_focusStep);
    cell->setTakeFocus(m_takeFocusStep >= 0 && step == m_takeFocusStep);
}

// With the animation at 0.4, a moving cell gets 0.4 and a still one gets 1, the same value on each
// frame.
void StepCellsRow::feedAnimation(StepFace* cell) {
    // Only a cell whose step changed follows the animation's frames.
    cell->setAnimation(cell->stepFacts().moves() ? m_animation : 1);
}
