pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

ApplicationWindow {
    id: root
    width: 480
    height: 800
    visible: true
    title: App.appNameWithFlavor

    Label {
        anchors.centerIn: parent
        text: App.appNameWithFlavor
        font.pixelSize: 24
    }
}
