#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSize>

// The size the window opens at: the usual one where the screen has room for it, else as much of
// the screen's free area as the window and its frame can take, so that the bottom bar and the
// editor's buttons are on screen on a small laptop too.
class WindowFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSize minimumSize READ minimumSize CONSTANT)
public:
    // Every screen is laid out to work down to this size.
    static constexpr QSize minimum{360, 560};
    static constexpr QSize usual{480, 800};
    // Room for the title bar and the borders the system draws around the window.
    static constexpr QSize frame{16, 48};

    explicit WindowFit(QObject* parent = nullptr)
        : QObject(parent) {}

    // For a screen whose free area (without task bars and docks) is `available`; an unknown area
    // (empty) gives the usual size.
    static QSize fit(QSize available);

    QSize minimumSize() const { return minimum; }
    // The first size on the primary screen (a QML `size`). Read once: a window the user has
    // resized keeps its size when the screens change.
    Q_INVOKABLE QSizeF firstSize() const;
};
