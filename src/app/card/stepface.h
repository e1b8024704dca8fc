#pragma once

#include "components/directpainteditem.h"
#include "stepcellstate.h"

#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class HabitCardState;
class StepCellLook;

// A step cell as one item: it works out its step's facts from the card, paints everything the
// cell shows as one picture (the letter, the cover, whole or the part a step of several items
// still has, the tap hand and the date of the closed look, the cover with its hole while a
// one-item step opens or closes, the frame that separates the cells and rings a marked one, the
// pressed and keyboard-focus marks) and takes the clicks and keys. It keeps its own name
// ("StepWidget_<habit id>_<step>"), its keyboard stop, its description for screen readers (only
// while one is in use) and, for today's open step, the animated gradient it may stand on. A cell
// made of one item instead of a dozen costs a fraction to build, which every card shows.
class StepFace : public DirectPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The card whose step this is, the step, and the card's list animation (uneased).
    Q_PROPERTY(HabitCardState* card READ card WRITE setCard NOTIFY inputChanged)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY inputChanged)
    Q_PROPERTY(qreal animation READ animation WRITE setAnimation NOTIFY inputChanged)
    // What every cell of the card shares.
    Q_PROPERTY(StepCellLook* look READ look WRITE setLook NOTIFY inputChanged)

    // The grid's keyboard stop: the one cell of the card that Tab reaches. The cell that has the
    // focus keeps its stop until the focus leaves it.
    Q_PROPERTY(bool focusStop READ focusStop WRITE setFocusStop NOTIFY focusStopChanged)
    // The arrow keys moved the grid's stop here: the cell takes the focus.
    Q_PROPERTY(bool takeFocus READ takeFocus WRITE setTakeFocus NOTIFY takeFocusChanged)

    Q_PROPERTY(StepFacts stepFacts READ stepFacts NOTIFY factsChanged)
    // A click (or Space or Enter) opens one more item: the card takes clicks and the step is
    // active.
    Q_PROPERTY(bool clickable READ clickable NOTIFY clickableChanged)

    // What is on show, for whoever checks the picture: empty texts when not shown.
    Q_PROPERTY(QString shownLetter READ shownLetter NOTIFY shownChanged)
    Q_PROPERTY(QString shownDate READ shownDate NOTIFY shownChanged)
    Q_PROPERTY(bool coverShown READ coverShown NOTIFY shownChanged)
    Q_PROPERTY(qreal coverHeight READ coverHeight NOTIFY shownChanged)
    Q_PROPERTY(bool pointerShown READ pointerShown NOTIFY shownChanged)
    Q_PROPERTY(bool framed READ framed NOTIFY shownChanged)
    Q_PROPERTY(bool marked READ marked NOTIFY shownChanged)
    // A one-item step opening or closing: the cover's hole, as a share of the cell's diagonal.
    Q_PROPERTY(bool revealShown READ revealShown NOTIFY shownChanged)
    Q_PROPERTY(qreal revealFraction READ revealFraction NOTIFY shownChanged)
    // The step as a screen reader names it ("Step 5, 15.12, 2 of 4 done"), in the look's language.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleNameChanged)
    // The pressed mark while the pointer holds the cell, and the keyboard's focus ring.
    Q_PROPERTY(bool pressed READ pressed NOTIFY shownChanged)
    Q_PROPERTY(bool focusRing READ focusRing NOTIFY shownChanged)

public:
    explicit StepFace(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    HabitCardState* card() const { return m_state.card(); }
    void setCard(HabitCardState* card);
    int step() const { return m_state.step(); }
    void setStep(int step);
    qreal animation() const { return m_state.animation(); }
    void setAnimation(qreal animation);
    StepCellLook* look() const { return m_look; }
    void setLook(StepCellLook* look);
    bool focusStop() const { return m_focusStop; }
    void setFocusStop(bool focusStop);
    bool takeFocus() const { return m_takeFocus; }
    void setTakeFocus(bool takeFocus);

    const StepFacts& stepFacts() const { return m_state.facts(); }
    bool clickable() const { return m_clickable; }

    QString shownLetter() const;
    QString shownDate() const;
    bool coverShown() const;
    qreal coverHeight() const;
    bool pointerShown() const;
    bool framed() const;
    bool marked() const;
    bool revealShown() const;
    qreal revealFraction() const;
    QString accessibleName() const;
    bool pressed() const { return m_pressed; }
    bool focusRing() const { return hasActiveFocus(); }

    // What a click does: a clickable cell reports it.
    Q_INVOKABLE void press();

Q_SIGNALS:
    void inputChanged();
    void focusStopChanged();
    void takeFocusChanged();
    void factsChanged();
    void clickableChanged();
    void shownChanged();
    void accessibleNameChanged();
    // The step is active and was clicked: one more item of it is to be opened.
    void clicked();
    // An arrow key: the grid's keyboard stop is to move by `delta` steps.
    void moveRequested(int delta);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changed();
    void updateClickable();
    void setPressed(bool pressed);
    // Names the cell "StepWidget_<habit id>_<step>" and makes it a Tab stop while it is the
    // grid's stop or has the focus, in a card that takes input.
    void updateName();
    void updateTabStop();
    // Makes or drops today's own background as the cell's facts and look ask for it.
    void updateBackground();
    // The cell's description for assistive technology, made only while that is in use.
    void describeForAccessibility();
    void updateAccessibleDescription();

    StepCellState m_state;
    QPointer<StepCellLook> m_look;
    bool m_clickable = false;
    bool m_pressed = false;
    QPointer<QObject> m_accessible;
    QPointer<QQuickItem> m_background;
    bool m_focusStop = false;
    bool m_takeFocus = false;
};
