#pragma once

class QQmlEngine;

// Makes the system's file dialog the one the program shows whenever it asks for a file to save
// or open (TestHooks::pickFile). The dialog opens over the application's window; `engine` builds
// it and must outlive every request.
void installFileDialogs(QQmlEngine* engine);
