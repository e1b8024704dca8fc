#pragma once

#include "entity/habitchangedtype.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The change kinds a card reports, for QML: HabitChangedType.RESET and so on.
namespace HabitChangedTypeQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(HabitChangedType)

enum Value {
    EDITED = int(::HabitChangedType::EDITED),
    RESET = int(::HabitChangedType::RESET),
    ARCHIVED = int(::HabitChangedType::ARCHIVED),
    UNARCHIVED = int(::HabitChangedType::UNARCHIVED),
    UPDATE_PROGRESS = int(::HabitChangedType::UPDATE_PROGRESS),
};
Q_ENUM_NS(Value)

} // namespace HabitChangedTypeQml
