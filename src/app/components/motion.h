#pragma once

#include "animationparams.h"

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The transitions' arithmetic as seen from QML; the components bind to these so no curve or
// interval rule is written twice.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AnimationParams defaultParams READ defaultParams CONSTANT)
    Q_PROPERTY(AnimationParams fullParams READ fullParams CONSTANT)
public:
    explicit Motion(QObject* parent = nullptr)
        : QObject(parent) {}

    AnimationParams defaultParams() const { return AnimationParams::defaults(); }
    AnimationParams fullParams() const { return AnimationParams::full(); }

    Q_INVOKABLE qreal interval(qreal t, qreal begin, qreal end) const;
    Q_INVOKABLE qreal easeIn(qreal t) const;
    Q_INVOKABLE qreal hideShow(bool shownBefore, bool shownNow, qreal animation) const;
    Q_INVOKABLE qreal highlight(qreal t) const;
    // The animated gradient's wait at each turn: none, but in interface tests, which wait for a
    // settled frame and get one there.
    static int turnWaitMs();
};
