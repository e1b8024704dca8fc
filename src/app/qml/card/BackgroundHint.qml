import QtQuick
import TopWork

// The one-time hint that background animations can be turned off, at the top-left corner of the
// animated background. The shown flag is shared by every card and cell of the installation.
TooltipWidget {
    id: root

    property alias text: root.message

    shouldShow: !HabitCards.backgroundHintShown
    onTooltipShown: HabitCards.backgroundHintShown = true

    Item {
        implicitWidth: 1
        implicitHeight: 1
    }
}
