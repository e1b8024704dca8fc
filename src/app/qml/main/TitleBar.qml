pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The bar at the top of a screen: an optional back button, the title and the screen's action
// buttons, white on the primary colour. Plain items rather than the style's tool bar and label:
// every start builds one for its first frame, and the bar draws all of its look itself.
Item {
    id: root

    property string title
    property bool showBack: false
    default property alias actions: actionsRow.data

    // False for screens that decide themselves whether the back button closes them.
    property bool closeOnBack: true

    // The back button was pressed; a screen of the back stack closes by default.
    signal backClicked()

    implicitHeight: 56
    Accessible.role: Accessible.ToolBar
    onBackClicked: {
        if (root.closeOnBack)
            Navigation.back();
    }

    // Drawn by hand: the elevation shadow needs layers, which the software renderer lacks.
    Rectangle {
        anchors.fill: parent
        color: AppTheme.primary

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 4
            gradient: Gradient {
                GradientStop { position: 0; color: "#40000000" }
                GradientStop { position: 1; color: "#00000000" }
            }
        }
    }

    // Placed by anchors: the start of every run builds a title bar, and the layouts module would
    // be loaded for it alone.
    Item {
        anchors.fill: parent
        anchors.leftMargin: root.showBack ? 4 : 16
        anchors.rightMargin: 4

        // Made only on screens that show it: the main screen, which every start builds, has none.
        ComponentHost {
            id: back
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showBack
            active: root.showBack

            TitleBarButton {
                objectName: "back_button"
                iconName: "arrow_back"
                tooltip: (L10n.ru ? "Назад" : "Back")
                onClicked: root.backClicked()
            }
        }

        Text {
            objectName: "title_bar_title"
            anchors.left: back.visible ? back.right : parent.left
            anchors.leftMargin: root.showBack ? 12 : 0
            anchors.right: actionsRow.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: AppTheme.onPrimary
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.Medium
        }

        Row {
            id: actionsRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
