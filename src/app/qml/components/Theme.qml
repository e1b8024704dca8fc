pragma Singleton
import QtQuick

// Sizes, durations, fonts and fixed colours shared by every screen.
QtObject {
    // Text and icon fonts, both bundled with the application.
    readonly property string fontFamily: "Roboto"
    readonly property string iconFontFamily: "Material Icons"

    // Durations in milliseconds.
    readonly property int expandDuration: 500
    readonly property int listAnimationDuration: 350
    readonly property int itemAnimationDuration: 500
    readonly property int highlightDuration: 2000
    readonly property int crossFadeDuration: 500
    readonly property int colorChangeDuration: 200
    readonly property int scrollDelay: 300
    readonly property int tooltipDelay: 2000
    readonly property int tooltipTimeout: 4000
    readonly property int snackbarDuration: 4000
    // A message with an action stays longer so there is time to reach the button.
    readonly property int snackbarActionDuration: 7000
    readonly property int snackbarAnimationDuration: 250

    // Sizes in logical pixels.
    readonly property real dialogBodyMaxWidth: 400
    readonly property real dialogMinWidth: 280
    readonly property real dialogHorizontalInset: 40
    readonly property real dialogVerticalInset: 24
    readonly property real iconSize: 24
    readonly property real iconButtonSize: 48
    readonly property real bodyTextSize: 14
    readonly property real snackbarMinHeight: 48

    // Fixed colours.
    readonly property color reorderProxyColor: "#269E9E9E"
    readonly property color highlightColor: "#669E9E9E"
    readonly property color formedColor: "#4CAF50"
    readonly property color resetColor: "#F44336"

    // Secondary text: info lines, captions, inactive icons.
    function greyColor(dark: bool): color {
        return dark ? "#A0A0A0" : "#505050";
    }
}
