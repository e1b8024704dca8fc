pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The rules of the tracker and a picture of it at work.
Column {
    id: root

    readonly property bool dark: root.Material.theme === Material.Dark
    // False holds the picture back (its decoder and the decoding would compete with the first
    // frame for the processor); the text shows regardless.
    property bool pictureAllowed: true

    objectName: "description"
    spacing: 16

    Label {
        objectName: "description_text"
        width: root.width
        // Laid out only while on screen: behind the habit list the long text would only cost
        // start-up time. And only once the width is known: the view takes its width only after
        // it is made, and a wrapped text laid out at no width first costs as much again.
        text: root.visible && root.width > 0 ? ProductDescription.text : ""
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 20
    }

    Rectangle {
        width: root.width
        height: picture.height + 2
        color: "transparent"
        border.width: 1
        border.color: Theme.greyColor(root.dark)

        Image {
            id: picture
            objectName: "description_picture"
            x: 1
            y: 1
            width: parent.width - 2
            height: picture.implicitWidth > 0
                    ? width * picture.implicitHeight / picture.implicitWidth : 0
            // Decoded only once the description is on screen: behind the habit list it would
            // only cost start-up time and memory.
            source: root.visible && root.pictureAllowed ? ProductDescription.picture(root.dark) : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            smooth: true
            mipmap: true
        }
    }
}
