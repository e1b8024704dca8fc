# qml tests
