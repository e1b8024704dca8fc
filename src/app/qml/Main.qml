pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// MyApp: the window in the stored theme and the chosen language, showing the named screens.
ApplicationWindow {
    id: root

    // The greeting of the main screen; tools that picture the window turn it off.
    property bool showWelcomeOnStart: true

    // Opens fitted to the screen; every screen works down to the minimum.
    readonly property size firstSize: WindowFit.firstSize()

    width: root.firstSize.width
    height: root.firstSize.height
    minimumWidth: WindowFit.minimumSize.width
    minimumHeight: WindowFit.minimumSize.height
    visible: true
    title: App.appNameWithFlavor

    // Set on the window so that dialogs and menus, which live in its overlay, follow it too.
    Material.theme: AppTheme.dark ? Material.Dark : Material.Light
    Material.primary: AppTheme.primary
    Material.accent: AppTheme.accent
    font.family: Theme.fontFamily

    AppShell {
        anchors.fill: parent
        showWelcomeOnStart: root.showWelcomeOnStart
    }

    Connections {
        target: AppTheme

        function onRebuilt() {
            AppAnalytics.logAppOpen();
        }
    }

    Component.onCompleted: {
        // The state is handed to the screens from here on: start watching for updates.
        App.state.initIAU();
        AppAnalytics.logAppOpen();
    }
}
