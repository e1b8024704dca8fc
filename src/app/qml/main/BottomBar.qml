pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import TopWork

// The main screen's fixed bottom navigation: one entry per section, then "More".
Pane {
    id: root

    // {icon, label} per section.
    property var sections: []
    property int selectedIndex: 0
    property string moreLabel

    // Entry `index` was tapped; the last index is "More".
    signal tapped(int index)

    padding: 0
    // Two children (the shadow and the row), so the pane cannot take its height from the row.
    contentHeight: entries.implicitHeight
    Material.elevation: 0
    Material.background: AppTheme.dark ? "#212121" : "#FFFFFF"

    // A light theme lifts the bar off the page with a soft shadow, a dark one with a hairline.
    Rectangle {
        anchors.bottom: parent.top
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: AppTheme.dark ? "#40000000" : "#24000000" }
        }
    }

    RowLayout {
        id: entries
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.sections

            BottomBarEntry {
                required property var modelData
                required property int index

                objectName: "bottom_item_" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: modelData.icon
                text: modelData.label
                selected: index === root.selectedIndex
                selectedColor: AppTheme.dark ? AppTheme.accent : AppTheme.primary
                unselectedColor: Theme.greyColor(AppTheme.dark)
                onClicked: root.tapped(index)
            }
        }

        BottomBarEntry {
            objectName: "bottom_item_more"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconName: "more_horiz"
            text: root.moreLabel
            selectedColor: AppTheme.dark ? AppTheme.accent : AppTheme.primary
            unselectedColor: Theme.greyColor(AppTheme.dark)
            onClicked: root.tapped(root.sections.length)
        }
    }
}
