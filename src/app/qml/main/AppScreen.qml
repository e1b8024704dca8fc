import QtQuick
import QtQuick.Controls

// A screen of the window's stack, with what the shell asks of the screen on top.
Page {
    // Room at the bottom that transient messages keep clear of.
    property real snackbarInset: 0

    // The back action (Escape, the Back key, the mouse's back button): true when the screen used
    // it itself; otherwise the shell closes the screen.
    function handleBack(): bool {
        return false;
    }
}
