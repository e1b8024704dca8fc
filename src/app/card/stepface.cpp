#include "stepface.h"

#include "dayshape.h"
#include "habitcardstate.h"
#include "stepcellstate.h"
#include "stepcover.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

const QString pointerIcon = QStringLiteral("touch_app");
// Between the tap hand and the date in the closed look.
constexpr qreal closedGap = 4;

QFont fontOf(const QString& family, qreal pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

} // namespace

StepFace::StepFace(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void StepFace::setCellState(StepCellState* state) {
    if (m_state == state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state) {
        connect(m_state, &StepCellState::factsChanged, this, &StepFace::changed);
        connect(m_state, &StepCellState::lookChanged, this, &StepFace::changed);
        connect(m_state, &QObject::destroyed, this, &StepFace::changed);
    }
    Q_EMIT inputChanged();
    changed();
}

void StepFace::changed() {
    Q_EMIT shownChanged();
    update();
}

void StepFace::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Q_EMIT shownChanged();
}

bool StepFace::framed() const {
    return m_state && m_state->facts().exists();
}

bool StepFace::marked() const {
    return framed() && m_state->facts().marked();
}

QString StepFace::shownLetter() const {
    return framed() && m_state->letterShown() ? m_state->facts().letter() : QString();
}

QString StepFace::shownDate() const {
    if (!framed() || !(m_state->closedLookShown() || m_state->lookShown()))
        return {};
    return m_state->facts().dateText();
}

bool StepFace::coverShown() const {
    return framed() && !m_state->revealing() && m_state->coverShare() > 0;
}

qreal StepFace::coverHeight() const {
    return coverShown() ? height() * m_state->coverShare() : 0;
}

bool StepFace::revealShown() const {
    return framed() && m_state->revealing();
}

qreal StepFace::revealFraction() const {
    return revealShown() ? m_state->revealCut() : 0;
}

bool StepFace::pointerShown() const {
    return framed() && m_state->closedLookShown() && m_state->facts().pointer();
}

void StepFace::paint(QPainter* painter) {
    const QRectF cell(0, 0, width(), height());
    if (!framed() || cell.isEmpty())
        return;
    const StepCellState& state = *m_state;
    const StepFacts& facts = state.facts();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    // The column of the open look (letter over date) and of the closed one (hand over date);
    // each line as tall as its font's line, shown or not.
    const QFont letterFont = fontOf(m_fontFamily, m_letterSize, true);
    const QFont dateFont = fontOf(m_fontFamily, m_dateSize);
    const qreal letterHeight = QFontMetricsF(letterFont).height();
    const qreal dateHeight = QFontMetricsF(dateFont).height();
    const qreal openTop = (cell.height() - letterHeight - dateHeight) / 2;
    const qreal closedTop = (cell.height() - m_iconSize - closedGap - dateHeight) / 2;

    painter->setPen(Qt::white);
    const QString letter = shownLetter();
    if (!letter.isEmpty()) {
        painter->setFont(letterFont);
        painter->drawText(QRectF(0, openTop, cell.width(), letterHeight),
                          Qt::AlignHCenter | Qt::AlignTop, letter);
    }
    if (coverShown())
        painter->fillRect(QRectF(0, 0, cell.width(), coverHeight()), m_closedColor);
    if (pointerShown()) {
        painter->setFont(fontOf(m_iconFontFamily, m_iconSize));
        painter->drawText(QRectF((cell.width() - m_iconSize) / 2, closedTop, m_iconSize, m_iconSize),
                          Qt::AlignCenter, pointerIcon);
    }
    const QString date = shownDate();
    if (!date.isEmpty()) {
        const qreal top = state.closedLookShown() ? closedTop + m_iconSize + closedGap
                                                  : openTop + letterHeight;
        painter->setFont(dateFont);
        painter->drawText(QRectF(0, top, cell.width(), dateHeight), Qt::AlignHCenter | Qt::AlignTop,
                          date);
    }

    // A one-item step opening or closing: the letter under a white veil and a cover with a
    // growing or shrinking hole.
    if (revealShown()) {
        if (state.fade() > 0)
            painter->fillRect(cell, QColor::fromRgbF(1, 1, 1, std::clamp<qreal>(state.fade(), 0, 1)));
        paintRevealCover(painter, cell.size(),
                         RevealCoverLook{m_closedColor, state.revealCut(),
                                         facts.pointer() ? pointerIcon : QString(), m_iconSize,
                                         m_iconFontFamily, facts.dateText(), m_dateSize,
                                         m_fontFamily, closedGap, Qt::white});
    }

    DayShape::paint(*painter, cell, m_borderColor,
                    facts.marked() ? DayShape::markedBorderWidth : DayShape::borderWidth,
                    facts.marked() ? std::optional<QColor>(m_ringColor) : std::nullopt);

    if (m_pressed)
        painter->fillRect(cell, QColor::fromRgbF(1, 1, 1, 0.2));
    if (m_focusRing) {
        // A white ring of three pixels inside a margin of two, edged within by a dark line, so
        // that it shows on every gradient.
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::white, 3));
        painter->drawRoundedRect(cell.adjusted(3.5, 3.5, -3.5, -3.5), 2.5, 2.5);
        painter->setPen(QPen(QColor(0, 0, 0, 0x99), 1));
        painter->drawRoundedRect(cell.adjusted(5.5, 5.5, -5.5, -5.5), 1.5, 1.5);
    }
}
