import QtQuick
import TopWork

// Never seen: offers to install a downloaded update once the update service reports one.
Item {
    id: root

    // A day: the offer waits for the user rather than going by itself.
    readonly property int messageDuration: 86400 * 1000

    function showOffer() {
        Snackbars.show(L10n.pick("Update is ready to install", "Обновление готово к установке"),
                       L10n.pick("Install", "Установить"),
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
    Component.onCompleted: {
        if (App.state.isUpdateReadyToInstall)
            Qt.callLater(root.showOffer);
    }
}
