import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// Where the program comes from, the review request and the rules of the tracker.
Page {
    id: root

    readonly property color dividerColor: Theme.greyColor(root.Material.theme === Material.Dark)

    objectName: "screen_about"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "О приложении" : "About"
        showBack: true
    }

    Flickable {
        id: scroll
        objectName: "scroll_view"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            // Lines of a readable length on a wide window.
            width: Math.min(scroll.width - 2 * 20, 720)
            x: Math.max(20, (scroll.width - column.width) / 2)
            topPadding: 20

            AuthorsWidget {
                width: column.width
            }

            Item {
                width: 1
                height: 16
            }

            Item {
                width: column.width
                height: 24

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: root.dividerColor
                }
            }

            MarkUsWidget {
                width: column.width
            }

            Item {
                width: column.width
                height: 48

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: root.dividerColor
                }
            }

            DescriptionWidget {
                width: column.width
            }

            Item {
                width: 1
                height: 48
            }
        }
    }
}
