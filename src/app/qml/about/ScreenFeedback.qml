import QtQuick
import QtQuick.Controls
import TopWork

// The rating and feedback panel above the information block.
Page {
    id: root

    objectName: "screen_feedback"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "Оставить отзыв" : "Leave feedback"
        showBack: true
    }

    Flickable {
        id: scroll
        objectName: "list"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: Math.min(scroll.width - 2 * 20, 720)
            x: Math.max(20, (scroll.width - column.width) / 2)
            topPadding: 20
            bottomPadding: 20
            spacing: 20

            RateUsWidget {
                width: column.width
            }

            AuthorsWidget {
                width: column.width
            }
        }
    }
}
