/*
 * Paints a habit's strip and tells which step lies under a horizontal position. Painting and text
 * both take their positions from StripGeometry, so the text names the step drawn at that place.
 * The setters store a value and emit its signal, and ask for a repaint where the picture depends
 * on it; paint then works from the stored values and the current size.
 */
#include "habitstrip.h"

#include "stripgeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Half the shorter side as radius turns the short ends into half circles: 200 by 20 gets a radius
// of 10.
QPainterPath stadium(const QRectF& rect) {
    QPainterPath path;
    const qreal radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The year appears only when it is not the current one: "15.12" during that year, "15.12.2023" in
// a later one.
QString dayText(const GDate& date) {
    const QDate day = date.toQDate();
    const bool thisYear = day.year() == GDate::today().year();
    return day.toString(thisYear ? QStringLiteral("dd.MM") : QStringLiteral("dd.MM.yyyy"));
}

} // namespace

HabitStrip::HabitStrip(QQuickItem* parent)
    : DirectPaintedItem(parent) {
    setAntialiasing(true);
}

void HabitStrip::setHabit(const Habit& habit) {
    m_habit = habit;
    Q_EMIT habitChanged();
    update();
}

void HabitStrip::setDark(bool dark) {
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    update();
}

// No repaint is requested, because the language only affects stepTextAt, which reads it on each
// call.
void HabitStrip::setRu(bool ru) {
    if (m_ru == ru)
        return;
    m_ru = ru;
    Q_EMIT ruChanged();
}

void HabitStrip::paint(QPainter* painter) {
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0)
        return;
    const QColor grey = QColor::fromRgba(m_dark ? greyDark : greyLight);
    const StripGeometry::Layout layout = StripGeometry::layout(m_habit, w, h);
    painter->setRenderHint(QPainter::Antialiasing);

    // The whole stroke inside the item: the item clips what lies outside it.
    painter->setPen(QPen(grey, borderWidth));
    painter->setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so the path moves in by half the width: at 1.0 a border of
    // 2.0 covers 0 to 2.
    const qreal half = borderWidth / 2;
    painter->drawPath(stadium(QRectF(half, half, w - borderWidth, h - borderWidth)));

    painter->save();
    const qreal inset = StripGeometry::inset;
    // The clip is set before the translation and so is in item coordinates, while the runs that
    // follow are in inner ones. It gives the outermost bars the strip's round ends, which their
    // own small radius would not.
    painter->setClipPath(stadium(QRectF(inset, inset, w - 2 * inset, h - 2 * inset)));
    painter->translate(inset, inset);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(doneColor));
    for (const QRectF& run : layout.runs)
        painter->drawRoundedRect(run, StripGeometry::runRadius, StripGeometry::runRadius);
    painter->restore();

    // The marker is in item coordinates, so it is drawn after restore has undone the translation
    // and the inner clip. The wider clip lets it cross the border but not leave the outline.
    if (layout.marker) {
        painter->save();
        painter->setClipPath(stadium(QRectF(0, 0, w, h)));
        painter->fillRect(*layout.marker, grey);
        painter->restore();
    }
}

QString HabitStrip::stepTextAt(qreal x) const {
    const std::optional<int> step = StripGeometry::stepAt(m_habit.stepsCount(), x, width());
    if (!step)
        return QString();
    const int i = *step;
    const QList<int>& progress = m_habit.progress();
    // Progress may be shorter than the number of steps; a missing entry counts as 0, as it does in
    // the drawn layout.
    const int done = i < progress.size() ? progress[i] : 0;
    const QString items = QStringLiteral("%1 %2 %3")
                              .arg(done)
                              .arg(m_ru ? QStringLiteral("из") : QStringLiteral("of"))
                              .arg(m_habit.itemsInStep());
    QString place;
    if (m_habit.showStartDate()) {
        const GDate first = m_habit.stepStart(i);
        // A step ends the day before the next one starts. For the last step this asks stepStart
        // for the index one past the end.
        const GDate last = m_habit.stepStart(i + 1).subtractDays(1);
        // A one-day step from 15.12 has its successor on 16.12, so last equals first and a single
        // date is shown.
        place = last <= first ? dayText(first)
                              : QStringLiteral("%1–%2").arg(dayText(first), dayText(last));
    } else {
        place = QStringLiteral("%1 %2")
                    .arg(m_ru ? QStringLiteral("Шаг") : QStringLiteral("Step"))
                    .arg(i + 1);
    }
    return QStringLiteral("%1 · %2").arg(place, items);
}
