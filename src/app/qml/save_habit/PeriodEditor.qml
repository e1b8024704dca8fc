pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The period of the habit: the kind selector, the editor of the selected kind below it and the
// warning that a new period clears the progress.
Column {
    id: root

    required property SaveHabitForm form

    // The number editors come and go quicker than the longer list of weekdays.
    readonly property int numberEditorDuration: 150
    readonly property int daysOfWeekDuration: 250

    spacing: 0

    FormComboBox {
        id: periodType
        objectName: "periodType"
        width: root.width
        label: L10n.t.periodicity
        model: root.form.periodTitles
        currentIndex: root.form.periodTypeIndex
        onActivated: index => root.form.periodTypeIndex = index

        delegate: MenuItem {
            required property int index
            required property string modelData
            objectName: "periodTypeItem_" + index
            width: ListView.view ? ListView.view.width : implicitWidth
            text: modelData
            font.family: Theme.fontFamily
            highlighted: periodType.highlightedIndex === index
        }
    }

    AnimatedInsertRemove {
        width: root.width
        shown: root.form.periodKind === SaveHabitForm.OnceInDays
        duration: root.numberEditorDuration

        NumberField {
            width: parent.width
            key: "OnceInDays_days"
            label: (L10n.ru ? "Количество дней" : "Amount of days")
            hint: (L10n.ru ? "От 1 до 42" : "From 1 to 42")
            enabled: root.form.periodKind === SaveHabitForm.OnceInDays
            value: root.form.onceInDaysDays
            onValueEdited: value => root.form.onceInDaysDays = value
        }
    }

    AnimatedInsertRemove {
        width: root.width
        shown: root.form.periodKind === SaveHabitForm.SeveralInOneDay
        duration: root.numberEditorDuration

        NumberField {
            width: parent.width
            key: "SeveralInOneDay_times"
            label: (L10n.ru ? "Количество раз" : "Amount of times")
            hint: (L10n.ru ? "От 1 до 24" : "From 1 to 24")
            enabled: root.form.periodKind === SaveHabitForm.SeveralInOneDay
            value: root.form.severalInOneDayTimes
            onValueEdited: value => root.form.severalInOneDayTimes = value
        }
    }

    AnimatedInsertRemove {
        width: root.width
        shown: root.form.periodKind === SaveHabitForm.DaysOfWeek
        duration: root.daysOfWeekDuration

        Column {
            width: parent.width
            topPadding: 4

            Repeater {
                model: root.form.dayOfWeekTitles

                CheckDelegate {
                    required property int index
                    required property string modelData
                    readonly property int dayOfWeek: index + 1

                    objectName: "DaysOfWeek_" + dayOfWeek
                    width: parent ? parent.width : implicitWidth
                    height: 40
                    topPadding: 0
                    bottomPadding: 0
                    leftPadding: 0
                    text: modelData
                    // Delegates take no focus by default; Tab reaches each day, Space ticks it.
                    focusPolicy: Qt.TabFocus
                    font.family: Theme.fontFamily
                    // A list of numbers is a JavaScript array here; the linter of Qt 6.4 thinks not.
                    checked: root.form.daysOfWeek.includes(dayOfWeek) // qmllint disable
                    onToggled: root.form.setDayOfWeekChecked(dayOfWeek, checked)
                }
            }
        }
    }

    AnimatedInsertRemove {
        width: root.width
        shown: root.form.periodKind === SaveHabitForm.SeveralInOneWeek
        duration: root.numberEditorDuration

        NumberField {
            width: parent.width
            key: "SeveralInOneWeek_times"
            label: (L10n.ru ? "Количество раз" : "Amount of times")
            hint: (L10n.ru ? "От 1 до 24" : "From 1 to 24")
            enabled: root.form.periodKind === SaveHabitForm.SeveralInOneWeek
            value: root.form.severalInOneWeekTimes
            onValueEdited: value => root.form.severalInOneWeekTimes = value
        }
    }

    AnimatedInsertRemove {
        width: root.width
        shown: root.form.periodKind === SaveHabitForm.Nothing
        duration: root.numberEditorDuration

        Label {
            objectName: "period_nothing_hint"
            width: parent.width
            topPadding: 8
            bottomPadding: 4
            text: (L10n.ru ? "Привычка без периода может быть отмечена и сброшена в любое время" : "A habit without a period can be tracked and reset at any time")
            wrapMode: Text.Wrap
            color: Theme.greyColor(AppTheme.dark)
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }

    AnimatedInsertRemove {
        width: root.width
        shown: root.form.periodKind === SaveHabitForm.SeveralInDays
        duration: root.numberEditorDuration

        Row {
            width: parent.width
            spacing: 16

            NumberField {
                width: (parent.width - parent.spacing) / 2
                key: "SeveralInDays_days"
                label: (L10n.ru ? "Количество дней" : "Amount of days")
                hint: (L10n.ru ? "От 1 до 42" : "From 1 to 42")
                enabled: root.form.periodKind === SaveHabitForm.SeveralInDays
                value: root.form.severalInDaysDays
                onValueEdited: value => root.form.severalInDaysDays = value
            }
            NumberField {
                width: (parent.width - parent.spacing) / 2
                key: "SeveralInDays_times"
                label: (L10n.ru ? "Количество раз" : "Amount of times")
                hint: (L10n.ru ? "От 1 до 24" : "From 1 to 24")
                enabled: root.form.periodKind === SaveHabitForm.SeveralInDays
                value: root.form.severalInDaysTimes
                onValueEdited: value => root.form.severalInDaysTimes = value
            }
        }
    }

    RedHint {
        width: root.width
        key: "change_period_is_reset_progress"
        text: L10n.t.changePeriodIsResetProgressHint
        shown: root.form.isPeriodChanged
    }
}
