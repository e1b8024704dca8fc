import QtQuick
import QtQuick.Dialogs

// The system's dialog for the file a backup is saved to or restored from. Backups are texts, and
// daily copies of the store are JSON files; both may be picked. The opener sets `fileMode` to
// match `saving`.
FileDialog {
    property bool saving: false

    defaultSuffix: saving ? "txt" : ""
    nameFilters: saving ? ["*.txt", "*"] : ["*.txt *.json", "*"]
}
