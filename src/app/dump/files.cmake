# dump: saving and restoring backups, and the system's file dialog
list(APPEND APP_CPP_SOURCES
    dump/dumpactions.h dump/dumpactions.cpp
    dump/filedialogs.h dump/filedialogs.cpp
)

list(APPEND APP_QML_FILES
    qml/dump/BackupFileDialog.qml
    qml/dump/DumpWidget.qml
    qml/dump/ScreenDumpInstruction.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
