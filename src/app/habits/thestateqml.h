#pragma once

#include "domain/thestate.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Makes the state's properties and methods known to QML tools; QML reaches the one instance
// through `App.state` and never makes one.
struct TheStateQml {
    Q_GADGET
    QML_FOREIGN(TheState)
    QML_ANONYMOUS
};
