pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The number of steps: typed, or chosen from whole weeks, with the warning that fewer steps may
// cut the progress.
Column {
    id: root

    required property SaveHabitForm form

    NumberField {
        id: field
        width: root.width
        key: "steps_count"
        label: (L10n.ru ? "Количество шагов" : "Steps count")
        hint: (L10n.ru ? "От 1 до 100" : "From 1 to 100")
        // Three digits, or as many as the habit holds: a stored habit may have more steps than
        // the editor offers, and the field shows its count whole rather than cut to "100".
        maxLength: Math.max(3, String(root.form.stepsCount).length)
        trailingSpace: menuButton.width
        value: root.form.stepsCount
        onValueEdited: value => root.form.stepsCount = value

        FieldMenuButton {
            id: menuButton
            objectName: "steps_count_popup"
            anchors.right: parent.right
            y: field.topPadding + (field.height - field.topPadding - field.bottomPadding - height) / 2
            entries: root.form.stepsCountChoices
            entryPrefix: "steps_count_popup_"
            onChosen: entry => {
                root.form.stepsCount = entry;
                field.show(entry);
            }
        }
    }

    RedHint {
        width: root.width
        key: "truncateStepsCountHint"
        text: L10n.t.truncateStepsCountHint
        shown: root.form.isProgressTruncated
    }
}
