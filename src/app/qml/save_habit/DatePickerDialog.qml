import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import TopWork

// The date picker: the chosen day in the header, one month at a time between the first and the
// last date, only the allowed days tappable, weekdays in the order of the language.
// Not a bound component file: the month grid hands its day delegates their dates through a
// context that a bound delegate refuses, with one warning per day. So the two delegates reach the
// dialog's ids unqualified, which qmllint is told to accept on those lines.
Dialog {
    id: root

    readonly property DatePicker picker: calendar

    objectName: "date_picker"
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    padding: 0
    topPadding: 0
    font.family: Theme.fontFamily
    Material.elevation: Shadows.elevation(24)

    onClosed: calendar.finish()

    DatePicker {
        id: calendar
    }

    header: Rectangle {
        implicitHeight: headerColumn.implicitHeight + 32
        color: AppTheme.primary
        radius: 2

        Column {
            id: headerColumn
            x: 24
            y: 16
            spacing: 4

            Label {
                objectName: "date_picker_year"
                text: calendar.selectedYearText
                color: AppTheme.onPrimary
                opacity: 0.7
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Medium
            }
            Label {
                objectName: "date_picker_selected"
                text: calendar.selectedDayText
                color: AppTheme.onPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 32
                font.weight: Font.Medium
            }
        }
    }

    ColumnLayout {
        id: body
        spacing: 0
        focus: true
        // Without a mouse: the arrow keys move the chosen day, Page Up / Page Down the month, Enter
        // accepts.
        Keys.onLeftPressed: calendar.moveSelection(-1)
        Keys.onRightPressed: calendar.moveSelection(1)
        Keys.onUpPressed: calendar.moveSelection(-7)
        Keys.onDownPressed: calendar.moveSelection(7)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageUp) {
                calendar.moveMonths(-1);
                event.accepted = true;
            } else if (event.key === Qt.Key_PageDown) {
                calendar.moveMonths(1);
                event.accepted = true;
            } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                       && calendar.canAccept) {
                calendar.accept();
                root.close();
                event.accepted = true;
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8

            ToolButton {
                objectName: "date_picker_previous_month"
                enabled: calendar.canShowPreviousMonth
                focusPolicy: Qt.NoFocus
                contentItem: MaterialIcon {
                    text: "chevron_left"
                    color: parent.enabled ? root.Material.foreground : root.Material.hintTextColor
                }
                onClicked: calendar.showPreviousMonth()
            }
            Label {
                objectName: "date_picker_month"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: calendar.monthTitle
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            ToolButton {
                objectName: "date_picker_next_month"
                enabled: calendar.canShowNextMonth
                focusPolicy: Qt.NoFocus
                contentItem: MaterialIcon {
                    text: "chevron_right"
                    color: parent.enabled ? root.Material.foreground : root.Material.hintTextColor
                }
                onClicked: calendar.showNextMonth()
            }
        }

        DayOfWeekRow {
            id: weekdays
            objectName: "date_picker_weekdays"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            // The linter of Qt 6.4 knows no type for QLocale properties; the locale is a plain one.
            locale: Qt.locale(calendar.localeName) // qmllint disable

            delegate: Label {
                required property string narrowName
                text: narrowName
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: root.Material.hintTextColor // qmllint disable unqualified
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }

        MonthGrid {
            id: grid
            objectName: "date_picker_grid"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 4
            locale: weekdays.locale // qmllint disable
            year: calendar.year
            month: calendar.month - 1
            spacing: 0

            delegate: DatePickerDay {
                picker: calendar // qmllint disable unqualified
            }

            WheelHandler {
                onWheel: event => {
                    if (event.angleDelta.y > 0)
                        calendar.showPreviousMonth();
                    else if (event.angleDelta.y < 0)
                        calendar.showNextMonth();
                }
            }
        }
    }

    footer: Item {
        implicitWidth: buttons.implicitWidth + 16
        implicitHeight: buttons.implicitHeight + 16

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            AskingDialogButton {
                objectName: "date_picker_cancel"
                text: L10n.t.cancel
                onClicked: root.close()
            }
            AskingDialogButton {
                objectName: "date_picker_ok"
                text: (L10n.ru ? "ОК" : "OK")
                enabled: calendar.canAccept
                onClicked: {
                    calendar.accept();
                    root.close();
                }
            }
        }
    }
}
