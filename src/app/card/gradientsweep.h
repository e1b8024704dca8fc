#pragma once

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
// It writes the stops' positions itself, so a running gradient costs no binding per frame, and
// runs the sweep itself while `running`: forward over one leg, a wait, back, a wait, and again.
// The animation is made the first time it runs; most gradients never move.
class GradientSweep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The GradientStop objects, in colour order; stops beyond `count` are parked at the end.
    Q_PROPERTY(QQmlListProperty<QObject> stops READ stopsList NOTIFY changed)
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
    void syncSweep();

    QList<QPointer<QObject>> m_stops;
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
