import QtQuick
import TopWork

// Never seen: offers to install a downloaded update once the update service reports one.
Item {
    id: root

    // A day: the offer waits for the user rather than going by itself.
    readonly property int messageDuration: 86400 * 1000

    function showOffer() {
        Snackbars.show((L10n.ru ? "Обновление готово к установке" : "Update is ready to install"),
                       (L10n.ru ? "Установить" : "Install"),
                       () => App.state.onInstallUpdateClicked(), root.messageDuration);
    }

    visible: false

    Connections {
        target: App.state

        function onUpdateReadyToInstall() {
            root.showOffer();
        }
    }

    // The report may have come before this screen existed.
    Timer {
        id: lateOffer
        interval: 0
        onTriggered: root.showOffer()
    }

    Component.onCompleted: {
        if (App.state.isUpdateReadyToInstall)
            lateOffer.start();
    }
}
