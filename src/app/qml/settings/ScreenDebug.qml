pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The developer's tools: feature flags switched while the program runs, the main screen's
// messages on demand, the one-time hints and prompts back, the review request. A release build
// closes the screen as soon as it is shown.
Page {
    id: root

    readonly property DebugActions actions: actions

    objectName: "screen_debug"
    font.family: Theme.fontFamily

    // Once the screen is on the stack and its push is over, so the way back is clear.
    StackView.onActivated: {
        if (!actions.developmentBuild)
            Navigation.back();
    }

    header: TitleBar {
        title: "Debug"
        showBack: true
    }

    DebugActions {
        id: actions
    }

    Flickable {
        id: list
        objectName: "list"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 16
            width: list.width - 32
            topPadding: 16
            bottomPadding: 16

            Repeater {
                model: actions.featureNames

                SettingsSwitch {
                    id: flagSwitch
                    required property string modelData
                    objectName: modelData
                    width: column.width
                    leftPadding: 0
                    rightPadding: 0
                    text: modelData
                    checked: flag.on
                    enabled: actions.developmentBuild
                    onToggled: {
                        if (!actions.setFeatureOn(flagSwitch.modelData, flagSwitch.checked))
                            flagSwitch.checked = Qt.binding(() => flag.on);
                    }

                    FeatureFlag {
                        id: flag
                        name: flagSwitch.modelData
                    }
                }
            }

            Item {
                width: 1
                height: 12
            }

            Repeater {
                model: [
                    { label: "debugShowWhatsNew", run: () => actions.showWhatsNew() },
                    { label: "debugShowUpdateAvailable", run: () => actions.showUpdateAvailable() },
                    { label: "tooltipHabitBackgroundAnimationShown=false",
                      run: () => actions.resetHabitBackgroundHint() },
                    { label: "reset rate_us", run: () => actions.resetRateUs() },
                    { label: "inAppReview", run: () => actions.requestInAppReview() }
                ]

                Button {
                    required property var modelData
                    objectName: modelData.label
                    width: column.width
                    text: modelData.label
                    font.capitalization: Font.MixedCase
                    enabled: actions.developmentBuild
                    Material.background: "#F44336"
                    Material.foreground: "white"
                    onClicked: modelData.run()
                }
            }
        }
    }
}
