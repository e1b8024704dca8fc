#pragma once

#include "entity/habit.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// What one step cell shows: the step's state in the habit, how it changed from the previous
// version of the habit, and which pieces of the cell that makes visible at a point of the list
// animation.
class StepFacts {
    Q_GADGET
    QML_VALUE_TYPE(stepFacts)
    Q_PROPERTY(int step READ step CONSTANT)
    Q_PROPERTY(bool exists READ exists CONSTANT)
    Q_PROPERTY(QString letter READ letter CONSTANT)
    Q_PROPERTY(bool open READ open CONSTANT)
    Q_PROPERTY(bool active READ active CONSTANT)
    Q_PROPERTY(bool current READ current CONSTANT)
    Q_PROPERTY(bool marked READ marked CONSTANT)
    Q_PROPERTY(bool pointer READ pointer CONSTANT)
    Q_PROPERTY(int openedItems READ openedItems CONSTANT)
    Q_PROPERTY(int prevOpenedItems READ prevOpenedItems CONSTANT)
    Q_PROPERTY(int itemsPerStep READ itemsPerStep CONSTANT)
    Q_PROPERTY(int row READ row CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(bool animatedBackground READ animatedBackground CONSTANT)
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(bool moves READ moves CONSTANT)

public:
    // How the cell moves between the previous and the current habit.
    enum class Kind {
        // Drawn as the step is now, no movement.
        Plain,
        // A one-item step opened or closed: the cover is cut away or closes in a circle.
        Reveal,
        // Some but not all items of a multi-item step done, unchanged: a part of the cover lifted.
        Part,
        // The done items of a multi-item step changed: the cover slides by parts.
        PartSlide,
    };
    Q_ENUM(Kind)

    // Which column of texts lies under the cover.
    enum class Look { Nothing, Open, Part };
    Q_ENUM(Look)

    StepFacts() = default;

    // With `showAllDates` off only the row of today's step carries date labels.
    static StepFacts of(const Habit& habit, const std::optional<Habit>& prevHabit, int step,
                        bool showAllDates);

    int step() const { return m_step; }
    bool exists() const { return m_exists; }
    QString letter() const { return m_letter; }
    bool open() const { return m_open; }
    bool wasOpen() const { return m_wasOpen; }
    bool active() const { return m_active; }
    bool current() const { return m_current; }
    // Framed with the grey ring: today's step, or without dates the last step opened.
    bool marked() const { return m_marked; }
    // The tap-here hand: today's step while it can still be marked.
    bool pointer() const { return m_pointer; }
    int openedItems() const { return m_openedItems; }
    int prevOpenedItems() const { return m_prevOpenedItems; }
    int itemsPerStep() const { return m_itemsPerStep; }
    int row() const { return m_row; }
    // Empty when the cell shows no date.
    QString dateText() const { return m_dateText; }
    // Open today's step of a habit still under way: may sit on an animated gradient of its own.
    bool animatedBackground() const { return m_animatedBackground; }
    Kind kind() const { return m_kind; }
    bool moves() const { return m_kind == Kind::Reveal || m_kind == Kind::PartSlide; }

    // The pieces at a point of the (eased) list animation, 0 = the previous habit, 1 = this one.
    Q_INVOKABLE Look look(qreal t) const;
    // Opacity of the white layer over the letter while a one-item step opens or closes.
    Q_INVOKABLE qreal fade(qreal t) const;
    // Diameter of the hole in the cover, as a share of the cell's diagonal.
    Q_INVOKABLE qreal revealCut(qreal t) const;
    // Height of the plain cover, from the top, as a share of the cell's height; the cover of a
    // one-item step that opens or closes is the cut one above instead.
    Q_INVOKABLE qreal coverShare(qreal t) const;
    // Whether the pointer and date stand on the cover (outside the cut cover, which has them).
    Q_INVOKABLE bool closedLookShown(qreal t) const;

    friend bool operator==(const StepFacts&, const StepFacts&) = default;

private:
    int m_step = 0;
    bool m_exists = false;
    QString m_letter;
    bool m_open = false;
    bool m_wasOpen = false;
    bool m_active = false;
    bool m_current = false;
    bool m_marked = false;
    bool m_pointer = false;
    int m_openedItems = 0;
    int m_prevOpenedItems = 0;
    int m_itemsPerStep = 1;
    int m_row = 0;
    QString m_dateText;
    bool m_animatedBackground = false;
    Kind m_kind = Kind::Plain;
};

QDebug operator<<(QDebug debug, const StepFacts& facts);
