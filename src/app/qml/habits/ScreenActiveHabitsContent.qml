import QtQuick

// Placeholder until the active habits section lands.
Item {
    id: root
}
