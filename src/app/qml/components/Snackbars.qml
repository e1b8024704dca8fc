pragma Singleton
import QtQuick

// Reaches the window's snackbar host from any view, however deep.
QtObject {
    // A SnackbarHost; typed loosely so this singleton does not depend on the host's file.
    property var host: null

    function show(message, actionText, onAction, durationMs, name) {
        if (host)
            host.show(message, actionText, onAction, durationMs, name);
    }

    function dismiss() {
        if (host)
            host.dismiss();
    }
}
