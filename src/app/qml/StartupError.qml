import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Shown when the program cannot start, with the reason.
ApplicationWindow {
    id: root
    required property string message
    width: 440
    height: 220
    visible: true
    title: "Top Work"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: "Top Work could not start"
            font.pixelSize: 20
            font.weight: Font.Medium
        }
        Label {
            objectName: "startup_error_message"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: "Close"
            flat: true
            onClicked: Qt.quit()
        }
    }
}
