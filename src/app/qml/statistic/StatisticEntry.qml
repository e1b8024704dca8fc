import QtQuick
import QtQuick.Controls
// The tooltip through the template's attached property: the style's tooltip is loaded only when
// one first shows, not with every button.
import QtQuick.Templates as T
import QtQuick.Controls.Material
import TopWork

// One habit in the statistics: its name in its colour, its strip and its done share.
Item {
    id: root

    required property habit habit
    required property string name
    required property color nameColor
    required property real nameSize
    required property string percentText
    required property int index

    implicitHeight: content.implicitHeight + 32 + 1

    Column {
        id: content
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        Label {
            objectName: "name"
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            color: root.nameColor
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: root.nameSize
        }

        Row {
            width: parent.width

            HabitStrip {
                id: strip
                objectName: "strip"
                width: parent.width - percent.width
                height: 40
                // The linter of Qt 6.4 does not follow the habit value type to the C++ property.
                habit: root.habit // qmllint disable
                dark: AppTheme.dark
                ru: L10n.ru

                HoverHandler {
                    id: hover
                }
                T.ToolTip.visible: hover.hovered
                T.ToolTip.delay: 300
                T.ToolTip.text: hover.hovered ? strip.stepTextAt(hover.point.position.x) : ""
            }

            Label {
                id: percent
                objectName: "percent"
                width: 60
                height: 40
                text: root.percentText
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.fontFamily
                font.pixelSize: 18
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: root.Material.dividerColor
    }
}
