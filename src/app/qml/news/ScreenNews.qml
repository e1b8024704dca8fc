pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The announcements of the features, newest first, with the information block among them.
Page {
    id: root

    objectName: "screen_news"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "Новости" : "News"
        showBack: true
    }

    NewsListModel {
        id: news
    }

    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        model: news
        boundsBehavior: Flickable.StopAtBounds
        // A few screens ahead, so that pictures are decoded before they scroll into view.
        cacheBuffer: 1200
        ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            id: entry

            required property int index
            required property string kind
            required property string text
            required property string richText
            required property string picture
            required property string icon
            required property string label
            required property string buttonColor
            required property bool authors

            objectName: "news_" + entry.kind
            // Lines of a readable length on a wide window.
            width: Math.min(list.width, 720)
            x: (list.width - entry.width) / 2
            height: (entry.authors ? authorsBox.height : item.height) + divider.height

            NewsItemBase {
                id: item
                visible: !entry.authors
                width: entry.width
                height: entry.authors ? 0 : implicitHeight
                text: entry.text
                richText: entry.richText
                picture: entry.authors ? "" : entry.picture
                icon: entry.icon
                label: entry.label
                buttonColor: entry.buttonColor
                playing: root.visible
                onButtonClicked: news.activate(entry.index)
                onLinkActivated: link => news.openLink(link)
            }

            Item {
                id: authorsBox
                visible: entry.authors
                width: entry.width
                height: entry.authors ? authorsWidget.implicitHeight + 2 * 20 : 0

                AuthorsWidget {
                    id: authorsWidget
                    x: 20
                    y: 20
                    width: authorsBox.width - 2 * 20
                    active: entry.authors
                }
            }

            Rectangle {
                id: divider
                anchors.bottom: parent.bottom
                width: entry.width
                height: entry.index < list.count - 1 ? 1 : 0
                color: Theme.greyColor(root.Material.theme === Material.Dark)
                opacity: 0.5
            }
        }
    }
}
