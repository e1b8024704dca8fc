#pragma once

#include "components/directpainteditem.h"
#include "entity/habit.h"

#include <QColor>
#include <QtQmlIntegration/qqmlintegration.h>

// One habit's statistics strip: a cell per step, green where steps were done, a marker after
// today's step. Drawn in one paint; a list of hundreds of habits makes only the visible ones.
class HabitStrip : public DirectPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Habit habit READ habit WRITE setHabit NOTIFY habitChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool ru READ ru WRITE setRu NOTIFY ruChanged)

public:
    static constexpr QRgb doneColor = 0xFF4CAF50;
    static constexpr QRgb greyLight = 0xFF505050;
    static constexpr QRgb greyDark = 0xFFA0A0A0;
    static constexpr qreal borderWidth = 2.0;

    explicit HabitStrip(QQuickItem* parent = nullptr);

    const Habit& habit() const { return m_habit; }
    // Always drawn again: the same habit reads differently on another day.
    void setHabit(const Habit& habit);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool ru() const { return m_ru; }
    void setRu(bool ru);

    void paint(QPainter* painter) override;

    // The step under `x`: its date or dates and its done items, "15.12 · 2 of 4"; empty without
    // steps.
    Q_INVOKABLE QString stepTextAt(qreal x) const;

Q_SIGNALS:
    void habitChanged();
    void darkChanged();
    void ruChanged();

private:
    Habit m_habit;
    bool m_dark = false;
    bool m_ru = false;
};
