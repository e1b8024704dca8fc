#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>
#include <array>

class QPauseAnimation;
class QPropertyAnimation;
class QSequentialAnimationGroup;

// Places the colour stops of a habit gradient: evenly spaced when still, sweeping when animated.
// It writes the stops' colours and positions itself, so a gradient needs no binding per stop and a
// running one none per frame, and runs the sweep itself while `running`: forward over one leg, a
// wait, back, a wait, and again. The animation is made the first time it runs; most gradients
// never move.
class GradientSweep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The GradientStop objects, in colour order; stops beyond `count` are parked at the end.
    Q_PROPERTY(QQmlListProperty<QObject> stops READ stopsList NOTIFY changed)
    // The gradient's colours, one per stop from the first; the stops beyond them take the last
    // colour (all of them transparent when there is none). Sets `count` to their number.
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY changed)
    // How many of the stops carry colours.
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY changed)
    // The animation's value, 0..1; used while animated.
    Q_PROPERTY(qreal t READ t WRITE setT NOTIFY tChanged)
    // Sweeps `t` back and forth; a sweep needs three colours or more.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    static constexpr int maxStops = 6;

    using QObject::QObject;

    QQmlListProperty<QObject> stopsList();
    QList<QObject*> stops() const;
    void setStops(const QList<QObject*>& stops);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor>& colors);
    int count() const { return m_count; }
    void setCount(int count);
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    qreal t() const { return m_t; }
    void setT(qreal t);
    bool running() const { return m_running; }
    void setRunning(bool running);

Q_SIGNALS:
    void changed();
    void tChanged();
    void runningChanged();

private:
    static void appendStop(QQmlListProperty<QObject>* list, QObject* stop);
    static qsizetype stopCount(QQmlListProperty<QObject>* list);
    static QObject* stopAt(QQmlListProperty<QObject>* list, qsizetype index);
    static void clearStops(QQmlListProperty<QObject>* list);

    void place();
    void paint();
    void syncSweep();

    QList<QPointer<QObject>> m_stops;
    QList<QColor> m_colors;
    int m_count = 0;
    bool m_animated = false;
    qreal m_t = 0;
    // What the stops were last given; `m_placed` is false until they got anything.
    std::array<qreal, maxStops> m_positions{};
    bool m_placed = false;
    bool m_running = false;
    // Made on the first run; its legs follow the number of colours.
    QSequentialAnimationGroup* m_sweep = nullptr;
    QPropertyAnimation* m_forward = nullptr;
    QPropertyAnimation* m_back = nullptr;
    QPauseAnimation* m_firstWait = nullptr;
    QPauseAnimation* m_secondWait = nullptr;
};
