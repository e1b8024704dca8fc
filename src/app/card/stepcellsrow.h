#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

class HabitCardState;
class StepCellLook;
class StepFace;

// One row of a card's step grid: the seven cells of steps `firstStep` to `firstStep + 6`, side by
// side on whole pixels across the row's width, each as tall as the row. The row makes its cells
// itself while `active` and drops them when it goes inactive, and hands each what it needs: a row
// of QML delegates cost every cell its own context, bindings and handlers, which for the hundreds
// of cells of expanded cards was most of what a cell cost.
class StepCellsRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Whether the cells exist: a closed row has none.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(HabitCardState* card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(StepCellLook* look READ look WRITE setLook NOTIFY lookChanged)
    Q_PROPERTY(int firstStep READ firstStep WRITE setFirstStep NOTIFY firstStepChanged)
    // The card's list animation: a cell whose step moves follows it, the others stand at its end.
    Q_PROPERTY(qreal animation READ animation WRITE setAnimation NOTIFY animationChanged)
    // The grid's keyboard stop, and the step that the arrow keys just moved it to (-1: none).
    Q_PROPERTY(int focusStep READ focusStep WRITE setFocusStep NOTIFY focusStepChanged)
    Q_PROPERTY(
        int takeFocusStep READ takeFocusStep WRITE setTakeFocusStep NOTIFY takeFocusStepChanged)
    // How many cells the row has made: 7 while active, else 0.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int cellsPerRow = 7;

    explicit StepCellsRow(QQuickItem* parent = nullptr);
    ~StepCellsRow() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    HabitCardState* card() const { return m_card; }
    void setCard(HabitCardState* card);
    StepCellLook* look() const { return m_look; }
    void setLook(StepCellLook* look);
    int firstStep() const { return m_firstStep; }
    void setFirstStep(int firstStep);
    qreal animation() const { return m_animation; }
    void setAnimation(qreal animation);
    int focusStep() const { return m_focusStep; }
    void setFocusStep(int focusStep);
    int takeFocusStep() const { return m_takeFocusStep; }
    void setTakeFocusStep(int takeFocusStep);
    int count() const { return int(m_cells.size()); }

Q_SIGNALS:
    void activeChanged();
    void cardChanged();
    void lookChanged();
    void firstStepChanged();
    void animationChanged();
    void focusStepChanged();
    void takeFocusStepChanged();
    void countChanged();
    // A cell's active step was clicked.
    void clicked(int step);
    // An arrow key on the cell of `step`: the grid's stop is to move by `delta` steps.
    void moveRequested(int step, int delta);
    // The row is about to drop its cells while one of them has the keyboard focus: the grid is
    // to hand the focus to a cell that stays.
    void focusLeaving();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Keeps a new value of one of the row's inputs, applies it to every cell and tells.
    template <typename T, typename Apply>
    void take(T& input, T value, void (StepCellsRow::*changed)(), Apply apply);
    void sync();
    void makeCells();
    void dropCells();
    void layOut();
    // What a cell takes from the row: its step, the animation and the keyboard's stop.
    void feed(StepFace* cell, int index);
    void feedAnimation(StepFace* cell);

    bool m_active = true;
    QPointer<HabitCardState> m_card;
    QPointer<StepCellLook> m_look;
    int m_firstStep = 0;
    qreal m_animation = 1;
    int m_focusStep = -1;
    int m_takeFocusStep = -1;
    QList<QPointer<StepFace>> m_cells;
};
