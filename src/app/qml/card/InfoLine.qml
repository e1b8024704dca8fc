pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// One grey line of facts under a habit's name, with its icon, as wide as the card makes it.
TextWithIcon {
    id: root

    required property habitSizes sizes
    required property color grey

    size: root.sizes.infoTextSize
    color: root.grey
    naturalWidth: false
}
