/*
 * Colours and positions the stops of a gradient, and can sweep them back and forth without end.
 * The colours set the count, the count decides whether a sweep can run and how long a leg takes,
 * and the sweep animates t, which moves the stops through place while m_animated is on. place
 * skips positions it has already written, so whatever changes the stop list must clear m_placed
 * first.
 */
#include "gradientsweep.h"

#include "animationmath.h"
#include "components/motion.h"

#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariant>
#include <algorithm>
#include <cmath>

QQmlListProperty<QObject> GradientSweep::stopsList() {
    return QQmlListProperty<QObject>(this, nullptr, &GradientSweep::appendStop,
                                     &GradientSweep::stopCount, &GradientSweep::stopAt,
                                     &GradientSweep::clearStops);
}

void GradientSweep::appendStop(QQmlListProperty<QObject>* list, QObject* stop) {
    auto* sweep = static_cast<GradientSweep*>(list->object);
    sweep->m_stops.append(stop);
    // The new stop may land in a slot whose remembered position already matches, and would then
    // never be written.
    sweep->m_placed = false;
    Q_EMIT sweep->changed();
    sweep->paint();
    sweep->place();
}

qsizetype GradientSweep::stopCount(QQmlListProperty<QObject>* list) {
    return static_cast<GradientSweep*>(list->object)->m_stops.size();
}

QObject* GradientSweep::stopAt(QQmlListProperty<QObject>* list, qsizetype index) {
    const auto* sweep = static_cast<GradientSweep*>(list->object);
    // A stop destroyed elsewhere leaves a null entry in its slot, so the indices of the others do
    // not shift.
    return index >= 0 && index < sweep->m_stops.size() ? sweep->m_stops[index].data() : nullptr;
}

void GradientSweep::clearStops(QQmlListProperty<QObject>* list) {
    auto* sweep = static_cast<GradientSweep*>(list->object);
    sweep->m_stops.clear();
    sweep->m_placed = false;
    Q_EMIT sweep->changed();
}

QList<QObject*> GradientSweep::stops() const {
    QList<QObject*> result;
    for (const QPointer<QObject>& stop : m_stops)
        result.append(stop.data());
    return result;
}

void GradientSweep::setStops(const QList<QObject*>& stops) {
    m_stops.clear();
    for (QObject* stop : stops)
        m_stops.append(stop);
    m_placed = false;
    Q_EMIT changed();
    paint();
    place();
}

void GradientSweep::setColors(const QList<QColor>& colors) {
    if (colors == m_colors)
        return;
    m_colors = colors;
    paint();
    // setCount emits changed itself, so each new list of colours signals once, with the stops
    // already painted.
    if (m_count != int(m_colors.size()))
        setCount(int(m_colors.size()));
    else
        Q_EMIT changed();
}

void GradientSweep::paint() {
    // Stops beyond the colours repeat the last one: with three colours and five stops, the last
    // two take the third colour, and place puts them at 1.0, where they do not show.
    const QColor last = m_colors.isEmpty() ? QColor(Qt::transparent) : m_colors.constLast();
    for (int i = 0; i < m_stops.size() && i < maxStops; ++i) {
        if (QObject* stop = m_stops[i])
            stop->setProperty("color", i < m_colors.size() ? m_colors[i] : last);
    }
}

void GradientSweep::setCount(int count) {
    if (count == m_count)
        return;
    m_count = count;
    Q_EMIT changed();
    place();
    syncSweep();
}

void GradientSweep::setRunning(bool running) {
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    syncSweep();
}

void GradientSweep::syncSweep() {
    const bool sweeping = m_running && m_count >= 3;
    // Stopping leaves t where it was; a later start begins the loop anew from t = 0.
    if (!sweeping) {
        if (m_sweep)
            m_sweep->stop();
        return;
    }
    // Built on the first sweep and then reused; the group belongs to this object and the four
    // parts to the group.
    if (!m_sweep) {
        m_sweep = new QSequentialAnimationGroup(this);
        m_forward = new QPropertyAnimation(this, "t", m_sweep);
        m_forward->setStartValue(0.0);
        m_forward->setEndValue(1.0);
        m_firstWait = new QPauseAnimation(m_sweep);
        m_back = new QPropertyAnimation(this, "t", m_sweep);
        m_back->setStartValue(1.0);
        m_back->setEndValue(0.0);
        m_secondWait = new QPauseAnimation(m_sweep);
        m_sweep->addAnimation(m_forward);
        m_sweep->addAnimation(m_firstWait);
        m_sweep->addAnimation(m_back);
        m_sweep->addAnimation(m_secondWait);
        m_sweep->setLoopCount(-1);
    }
    // Set on every call because the leg depends on the count, which may have changed while the
    // loop runs; a running loop is not restarted.
    const int leg = AnimationMath::gradientLegMs(m_count);
    const int wait = Motion::turnWaitMs();
    m_forward->setDuration(leg);
    m_back->setDuration(leg);
    m_firstWait->setDuration(wait);
    m_secondWait->setDuration(wait);
    if (m_sweep->state() != QAbstractAnimation::Running)
        m_sweep->start();
}

void GradientSweep::setAnimated(bool animated) {
    if (animated == m_animated)
        return;
    m_animated = animated;
    Q_EMIT changed();
    // Turning this on or off switches between the swept and the even positions, so the stops move
    // at once even if t stands still.
    place();
}

void GradientSweep::setT(qreal t) {
    if (t == m_t)
        return;
    m_t = t;
    Q_EMIT tChanged();
    if (m_animated)
        place();
}

void GradientSweep::place() {
    // The clamp keeps n within the fixed array, whatever the number of colours.
    const int n = std::clamp(m_count, 0, maxStops);
    std::array<qreal, maxStops> positions;
    if (m_animated && n >= 3) {
        const QList<qreal> swept = AnimationMath::gradientStops(n, m_t);
        positions.fill(1.0);
        std::copy(swept.cbegin(), swept.cend(), positions.begin());
    } else {
        positions.fill(1.0);
        // Four colours stand at 0, 1/3, 2/3 and 1. A single one goes to 0, which also avoids
        // dividing by zero.
        for (int i = 0; i < n; ++i)
            positions[i] = n > 1 ? qreal(i) / (n - 1) : 0.0;
    }
    // Most frames move one stop only; each written stop makes the gradient rebuild.
    for (int i = 0; i < m_stops.size() && i < maxStops; ++i) {
        QObject* stop = m_stops[i];
        if (!stop || (positions[i] == m_positions[i] && m_placed))
            continue;
        stop->setProperty("position", positions[i]);
    }
    // All slots are remembered, even those that have no stop yet.
    m_positions = positions;
    m_placed = true;
}
