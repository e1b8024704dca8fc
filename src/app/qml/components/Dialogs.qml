pragma Singleton
import QtQuick

// Opens the shared dialogs from anywhere.
QtObject {
    id: root

    // Made on first use: a singleton that named the dialog type here would make every file that
    // imports the module depend on the dialog and on itself.
    property Component askingDialog: null

    // Asks over `parentItem`'s window and calls `callback` once with true (positive), false
    // (negative) or undefined (no answer). Leave `message` or `neutralText` empty to omit them.
    // Returns the open dialog.
    function showAskingDialog(parentItem, message, negativeText, positiveText, title, neutralText,
                              callback) {
        if (!root.askingDialog)
            root.askingDialog = Qt.createComponent("AskingDialog.qml");
        const dialog = root.askingDialog.createObject(parentItem, {
            parent: parentItem,
            title: title ?? "",
            message: message ?? "",
            negativeText: negativeText,
            positiveText: positiveText,
            neutralText: neutralText ?? ""
        });
        dialog.finished.connect(answer => {
            dialog.destroy();
            if (callback)
                callback(answer);
        });
        dialog.open();
        return dialog;
    }
}
