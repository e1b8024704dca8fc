import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// Asks for a review of the mobile application in the store.
Column {
    id: root

    objectName: "mark_us"
    spacing: 16

    Label {
        width: root.width
        text: L10n.ru ? "Мы заботимся о качестве этого приложения и не добавляем в него рекламу.\n\n"
                        + "По Вашему желанию, Вы можете поддержать нас отличным отзывом на Google Play."
                      : "We care about the quality of this application and do not add advertising to it.\n\n"
                        + "If You wish, you can support us with excellent feedback on Google Play."
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }

    Button {
        id: button
        objectName: "mark_us_button"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        text: (L10n.ru ? "Оценить приложение на Google Play" : "Mark app on Google Play").toUpperCase()
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.capitalization: Font.MixedCase
        Material.foreground: "white"
        onClicked: AboutInfo.openStorePage()

        contentItem: Label {
            text: button.text
            font: button.font
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        // Drawn here rather than by the style: the style's raised button needs a layer for its
        // shadow, which the software renderer leaves blank.
        background: Rectangle {
            implicitHeight: 48
            radius: 2
            color: button.down ? Qt.darker(Theme.formedColor, 1.15) : Theme.formedColor
        }
    }
}
