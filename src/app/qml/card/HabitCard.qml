import QtQuick

// Placeholder until the habit card lands.
Item {
    id: root
    required property var habit
    implicitHeight: 40
}
