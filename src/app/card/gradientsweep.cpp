#include "gradientsweep.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

void GradientSweep::sweepStops(int n, qreal t, std::array<qreal, maxStops>& out) {
    out.fill(1.0);
    n = std::clamp(n, 0, maxStops);
    if (n < 2) {
        out.fill(0.0);
        return;
    }
    const qreal b = std::clamp<qreal>(t, 0, 1) * (n - 2);
    const qreal whole = std::floor(b);
    const int q = n - 2 - int(whole);
    const qreal d = b - whole;
    out[0] = 0.0;
    for (int i = 1; i < n - 1; ++i)
        out[i] = i < q ? 0.0 : (i == q ? d : 1.0);
    out[n - 1] = 1.0;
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
    place();
}

void GradientSweep::setCount(int count) {
    if (count == m_count)
        return;
    m_count = count;
    Q_EMIT changed();
    place();
}

void GradientSweep::setAnimated(bool animated) {
    if (animated == m_animated)
        return;
    m_animated = animated;
    Q_EMIT changed();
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
    const int n = std::clamp(m_count, 0, maxStops);
    std::array<qreal, maxStops> positions;
    if (m_animated && n >= 3) {
        sweepStops(n, m_t, positions);
    } else {
        positions.fill(1.0);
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
    m_positions = positions;
    m_placed = true;
}
