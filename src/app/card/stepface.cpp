/*
 * Draws one step cell as a single picture and turns mouse, keyboard and screen reader input into
 * signals. Card, step and animation go into the cell's state object, whose two signals drive the
 * rest: new facts refresh the name, clickability, tab stop and background, while a new look just
 * repaints. The shared look object adds colours, sizes and whether input is taken, and its changes
 * run much the same updates. The small query methods decide what is visible, and painting asks
 * them, so the reported properties and the picture agree. Work that needs a finished item, such as
 * the background and taking focus, waits for component completion.
 */
#include "stepface.h"

#include "celltext.h"
#include "components/accessibilitywatch.h"
#include "components/componenthost.h"
#include "dayshape.h"
#include "habitcardfacts.h"
#include "habitcardstate.h"
#include "stepcelllook.h"
#include "stepcover.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlContext>
#include <QQmlProperty>
#include <algorithm>

namespace {

const QString pointerIcon = QStringLiteral("touch_app");
// Between the tap hand and the date in the closed look.
constexpr qreal closedGap = 4;

// A size that rounds to zero, such as 0.3, becomes one pixel, because QFont refuses pixel sizes of
// zero or less.
QFont fontOf(const QString& family, qreal pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

} // namespace

StepFace::StepFace(QQuickItem* parent)
    : DirectPaintedItem(parent) {
    setAntialiasing(true);
    connect(&m_state, &StepCellState::factsChanged, this, [this] {
        Q_EMIT factsChanged();
        Q_EMIT accessibleNameChanged();
        updateClickable();
        updateName();
        updateTabStop();
        updateBackground();
        changed();
    });
    // Animation frames that leave the facts alone come through here, so they cost a repaint and
    // not the whole round of updates above.
    connect(&m_state, &StepCellState::lookChanged, this, &StepFace::changed);
}

void StepFace::setCard(HabitCardState* card) {
    if (card == m_state.card())
        return;
    m_state.setCard(card);
    // The object name is built from the card's key and the step number, not from the facts, so it
    // is refreshed here directly.
    updateName();
    Q_EMIT inputChanged();
}

void StepFace::setStep(int step) {
    if (step == m_state.step())
        return;
    m_state.setStep(step);
    updateName();
    Q_EMIT inputChanged();
}

void StepFace::setFocusStop(bool focusStop) {
    if (focusStop == m_focusStop)
        return;
    m_focusStop = focusStop;
    updateTabStop();
    Q_EMIT focusStopChanged();
}

// Focus is taken when the flag turns on; turning it off does not give the focus up. A flag set
// before the item is complete is honoured in componentComplete().
void StepFace::setTakeFocus(bool takeFocus) {
    if (takeFocus == m_takeFocus)
        return;
    m_takeFocus = takeFocus;
    Q_EMIT takeFocusChanged();
    if (m_takeFocus && m_state.facts().exists() && isComponentComplete())
        forceActiveFocus(Qt::TabFocusReason);
}

void StepFace::updateName() {
    const HabitCardState* card = m_state.card();
    const QString key = card ? card->habitKey() : QString();
    setObjectName(QStringLiteral("StepWidget_") + key + QLatin1Char('_') +
                  QString::number(m_state.step()));
}

// Can be called after any change: it compares what is wanted with what exists, so repeated calls
// neither make a second background nor drop one twice. Before completion nothing is wanted, and
// componentComplete() calls it again.
void StepFace::updateBackground() {
    QQmlComponent* component = m_look ? m_look->currentStepBackground() : nullptr;
    const StepFacts& facts = m_state.facts();
    const bool wanted = isComponentComplete() && component && m_look->animateCurrentStep() &&
                        facts.exists() && facts.animatedBackground();
    if (!wanted) {
        if (QQuickItem* background = m_background.data()) {
            // Cleared before the drop, so that nothing the drop sets off can still find the old
            // item through this member.
            m_background = nullptr;
            ComponentItems::drop(background);
        }
        return;
    }
    if (!m_background) {
        m_background = ComponentItems::make(component, this, this, [this](QQuickItem* made) {
            // A negative z puts a child beneath its parent's own painting, so the letter and cover
            // stay on top of the gradient. Later resizes reach it through geometryChange().
            made->setZ(-1);
            made->setSize(size());
        });
    }
}

// Counting the current focus keeps a focused cell in the tab chain after the grid's stop has moved
// on. itemChange() runs this again when the focus leaves, which then releases the stop.
void StepFace::updateTabStop() {
    setActiveFocusOnTab(m_look && m_look->interactive() && m_state.facts().exists() &&
                        (m_focusStop || hasActiveFocus()));
}

void StepFace::setAnimation(qreal animation) {
    if (animation == m_state.animation())
        return;
    m_state.setAnimation(animation);
    Q_EMIT inputChanged();
}

void StepFace::setLook(StepCellLook* look) {
    if (look == m_look)
        return;
    // Without this the old look would go on triggering updates in a cell that no longer uses it.
    if (m_look)
        disconnect(m_look, nullptr, this, nullptr);
    m_look = look;
    if (m_look) {
        connect(m_look, &StepCellLook::changed, this, [this] {
            updateClickable();
            updateTabStop();
            updateBackground();
            Q_EMIT accessibleNameChanged();
            update();
        });
        // QPointer is already null when destroyed() is emitted, so this finds no look and makes
        // the cell unclickable.
        connect(m_look, &QObject::destroyed, this, &StepFace::updateClickable);
    }
    Q_EMIT inputChanged();
    Q_EMIT accessibleNameChanged();
    updateClickable();
    updateTabStop();
    updateBackground();
    update();
}

QString StepFace::accessibleName() const {
    const HabitCardState* card = m_state.card();
    const StepFacts& facts = m_state.facts();
    return HabitCardFacts::stepAccessibleName(card ? card->habit() : Habit(), step(),
                                              facts.openedItems(), facts.itemsPerStep(),
                                              m_look && m_look->russian());
}

void StepFace::updateClickable() {
    const bool clickable = m_look && m_look->interactive() && m_state.facts().active();
    if (clickable == m_clickable)
        return;
    m_clickable = clickable;
    // With no accepted buttons, mouse presses pass by this cell to whatever lies beneath it.
    setAcceptedMouseButtons(clickable ? Qt::LeftButton : Qt::NoButton);
    // If the step stops being active while the button is down, the pressed mark goes and the
    // release that follows is not a click, since mouseReleaseEvent() asks for that mark.
    if (!clickable)
        setPressed(false);
    Q_EMIT clickableChanged();
}

void StepFace::setPressed(bool pressed) {
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    changed();
}

// Mouse, keys and the screen reader's press action all end here, so this one check covers the
// three of them.
void StepFace::press() {
    if (m_clickable)
        Q_EMIT clicked();
}

void StepFace::mousePressEvent(QMouseEvent* event) {
    if (!m_clickable || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setPressed(true);
    event->accept();
}

void StepFace::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Read before the mark is cleared, because the mark is the record that the press began on this
    // cell.
    const bool wasPressed = m_pressed;
    setPressed(false);
    event->accept();
    // A press dragged off the cell and let go elsewhere is no click.
    if (wasPressed && contains(event->position()))
        press();
}

// Another item, such as a surrounding Flickable, can take the mouse over in mid-press. The press
// is then abandoned and no click follows.
void StepFace::mouseUngrabEvent() {
    setPressed(false);
}

// Up and Down move by 7 because a grid row holds seven cells. The cell does not check that the
// target step exists; that is left to the receiver. Space and Enter are accepted even when the
// cell is not clickable, while other keys go to the base class.
void StepFace::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        Q_EMIT moveRequested(-1);
        break;
    case Qt::Key_Right:
        Q_EMIT moveRequested(1);
        break;
    case Qt::Key_Up:
        Q_EMIT moveRequested(-7);
        break;
    case Qt::Key_Down:
        Q_EMIT moveRequested(7);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press();
        break;
    default:
        QQuickPaintedItem::keyPressEvent(event);
        return;
    }
    event->accept();
}

void StepFace::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // Focus decides both the tab stop and the focus ring, so both are brought up to date here.
    if (change == ItemActiveFocusHasChanged) {
        updateTabStop();
        changed();
    }
}

void StepFace::componentComplete() {
    // The base call comes first because updateBackground() wants nothing until the item counts as
    // complete.
    DirectPaintedItem::componentComplete();
    updateBackground();
    if (m_takeFocus && m_state.facts().exists())
        forceActiveFocus(Qt::TabFocusReason);
    // A screen reader in use hears of every cell; without one a cell makes no description at
    // all, which for a card's dozens of cells is a good share of what they cost to make.
    if (AccessibilityWatch::active()) {
        describeForAccessibility();
        return;
    }
    connect(AccessibilityWatch::instance(), &AccessibilityWatch::activeChanged, this,
            [this](bool active) {
                if (active)
                    describeForAccessibility();
            });
}

// Runs its setup once: after success m_accessible is set and further calls return at once. It
// needs a QML context to resolve the attached Accessible object, and without one the cell stays
// undescribed.
void StepFace::describeForAccessibility() {
    if (m_accessible)
        return;
    QQmlContext* context = qmlContext(this);
    if (!context)
        return;
    QQmlProperty role(this, QStringLiteral("Accessible.role"), context);
    if (!role.isValid())
        return;
    role.write(int(QAccessible::Button));
    // Resolving the attached property creates the Accessible object, and the property then hands
    // that object over.
    m_accessible = role.object();
    if (!m_accessible)
        return;
    // The description stays once made, so there is no more need to hear about screen readers
    // starting.
    disconnect(AccessibilityWatch::instance(), nullptr, this, nullptr);
    const QMetaObject* attached = m_accessible->metaObject();
    // The attached object is handled through its meta-object alone, so the signal and the slot are
    // looked up by signature and joined only if both are found.
    const int pressAction = attached->indexOfSignal("pressAction()");
    const int pressMethod = metaObject()->indexOfMethod("press()");
    if (pressAction >= 0 && pressMethod >= 0)
        connect(m_accessible, attached->method(pressAction), this,
                metaObject()->method(pressMethod));
    connect(this, &StepFace::accessibleNameChanged, this, &StepFace::updateAccessibleDescription);
    updateAccessibleDescription();
}

// Runs on accessibleNameChanged, which is also emitted for every change of facts, so a step that
// appears or vanishes updates the focusable and ignored flags too.
void StepFace::updateAccessibleDescription() {
    if (!m_accessible)
        return;
    const bool exists = m_state.facts().exists();
    m_accessible->setProperty("name", accessibleName());
    m_accessible->setProperty("focusable", exists);
    m_accessible->setProperty("ignored", !exists);
}

void StepFace::changed() {
    Q_EMIT shownChanged();
    update();
}

void StepFace::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes nothing on show, but a new size changes the cover's height.
    if (newGeometry.size() != oldGeometry.size()) {
        if (m_background)
            m_background->setSize(newGeometry.size());
        Q_EMIT shownChanged();
    }
}

bool StepFace::framed() const {
    return m_state.facts().exists();
}

bool StepFace::marked() const {
    return framed() && m_state.facts().marked();
}

QString StepFace::shownLetter() const {
    return framed() && m_state.letterShown() ? m_state.facts().letter() : QString();
}

QString StepFace::shownDate() const {
    if (!framed() || !(m_state.closedLookShown() || m_state.lookShown()))
        return {};
    return m_state.facts().dateText();
}

// An opening or closing one-item step is left out because it has its own cover, the one with the
// hole.
bool StepFace::coverShown() const {
    return framed() && !m_state.revealing() && m_state.coverShare() > 0;
}

// The cover hangs from the top edge: in a cell 60 high, a share of 0.5 covers the upper 30.
qreal StepFace::coverHeight() const {
    return coverShown() ? height() * m_state.coverShare() : 0;
}

bool StepFace::revealShown() const {
    return framed() && m_state.revealing();
}

qreal StepFace::revealFraction() const {
    return revealShown() ? m_state.revealCut() : 0;
}

bool StepFace::pointerShown() const {
    return framed() && m_state.closedLookShown() && m_state.facts().pointer();
}

// The order of painting is the layering: the letter lies under the cover, the hand and date over
// it, then the veil and the holed cover, and last the frame and the pressed and focus marks.
// Nothing is painted without a look or with an empty size.
void StepFace::paint(QPainter* painter) {
    const QRectF cell(0, 0, width(), height());
    if (cell.isEmpty() || !m_look)
        return;
    const StepCellLook& look = *m_look;
    if (!framed()) {
        // Beyond the last step a cell is only background.
        painter->fillRect(cell, look.background());
        return;
    }
    const StepCellState& state = m_state;
    const StepFacts& facts = state.facts();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    // The column of the open look (letter over date) and of the closed one (hand over date);
    // each line as tall as its font's line, shown or not.
    const QFont letterFont = fontOf(look.fontFamily(), look.letterSize(), true);
    const QFont dateFont = fontOf(look.fontFamily(), look.dateSize());
    const qreal letterHeight = QFontMetricsF(letterFont).height();
    const qreal dateHeight = QFontMetricsF(dateFont).height();
    const qreal openTop = (cell.height() - letterHeight - dateHeight) / 2;
    // With a cell 64 high, an icon of 28 and a date line of 12, the column is 44 with its gap, so
    // it starts at 10 and the date at 42.
    const qreal closedTop = (cell.height() - look.iconSize() - closedGap - dateHeight) / 2;

    painter->setPen(Qt::white);
    const QString letter = shownLetter();
    if (!letter.isEmpty()) {
        painter->setFont(letterFont);
        CellText::draw(*painter, QRectF(0, openTop, cell.width(), letterHeight),
                       Qt::AlignHCenter | Qt::AlignTop, letter);
    }
    if (coverShown())
        painter->fillRect(QRectF(0, 0, cell.width(), coverHeight()), look.closedColor());
    if (pointerShown()) {
        painter->setFont(fontOf(look.iconFontFamily(), look.iconSize()));
        CellText::draw(*painter,
                       QRectF((cell.width() - look.iconSize()) / 2, closedTop, look.iconSize(),
                              look.iconSize()),
                       Qt::AlignCenter, pointerIcon);
    }
    const QString date = shownDate();
    if (!date.isEmpty()) {
        const qreal top = state.closedLookShown() ? closedTop + look.iconSize() + closedGap
                                                  : openTop + letterHeight;
        painter->setFont(dateFont);
        CellText::draw(*painter, QRectF(0, top, cell.width(), dateHeight),
                       Qt::AlignHCenter | Qt::AlignTop, date);
    }

    // A one-item step opening or closing: the letter under a white veil and a cover with a
    // growing or shrinking hole.
    if (revealShown()) {
        // The alpha is clamped because QColor::fromRgbF() takes no value outside 0 to 1 for it.
        if (state.fade() > 0)
            painter->fillRect(cell,
                              QColor::fromRgbF(1, 1, 1, std::clamp<qreal>(state.fade(), 0, 1)));
        // The values are matched to the fields of RevealCoverLook by position, so a change of
        // order there must be made here as well.
        paintRevealCover(painter, cell.size(),
                         RevealCoverLook{look.closedColor(), state.revealCut(),
                                         facts.pointer() ? pointerIcon : QString(), look.iconSize(),
                                         look.iconFontFamily(), facts.dateText(), look.dateSize(),
                                         look.fontFamily(), closedGap, Qt::white});
    }

    DayShape::paint(*painter, cell, look.background(),
                    facts.marked() ? DayShape::markedBorderWidth : DayShape::borderWidth,
                    facts.marked() ? std::optional<QColor>(look.ringColor()) : std::nullopt);

    if (m_pressed)
        painter->fillRect(cell, QColor::fromRgbF(1, 1, 1, 0.2));
    if (focusRing()) {
        // A white ring of three pixels inside a margin of two, edged within by a dark line, so
        // that it shows on every gradient.
        painter->setBrush(Qt::NoBrush);
        // The pen is centred on its path, so an inset of 3.5 with a width of 3 covers pixels 2 to
        // 5 from the edge. The dark line at 5.5 then covers 5 to 6 and touches the white without
        // overlapping it.
        painter->setPen(QPen(Qt::white, 3));
        painter->drawRoundedRect(cell.adjusted(3.5, 3.5, -3.5, -3.5), 2.5, 2.5);
        painter->setPen(QPen(QColor(0, 0, 0, 0x99), 1));
        painter->drawRoundedRect(cell.adjusted(5.5, 5.5, -5.5, -5.5), 1.5, 1.5);
    }
}
