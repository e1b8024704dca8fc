import QtQuick
import TopWork

// The one-time hint that background animations can be turned off, at the top-left corner of the
// animated background. The shown flag is shared by every card and cell of the installation.
TooltipWidget {
    id: root

    property alias text: root.message

    // The hint is on show, told before it is noted as seen: a host that makes the hint only while
    // it is due keeps it from here on.
    signal seen()

    shouldShow: !HabitCards.backgroundHintShown
    onTooltipShown: {
        root.seen();
        HabitCards.backgroundHintShown = true;
    }

    Item {
        implicitWidth: 1
        implicitHeight: 1
    }
}
