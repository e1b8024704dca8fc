#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// How the editor's fields read and limit what is typed.
class FormText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit FormText(QObject* parent = nullptr)
        : QObject(parent) {}

    // The number a digits-only field holds; 0 while it is empty.
    Q_INVOKABLE static int parseNumber(const QString& text);
    // The text as a one-paragraph field keeps it: withoutControls, and nothing beyond
    // `maxLength` UTF-16 units (nor half of a character cut there).
    Q_INVOKABLE static QString fitParagraph(const QString& text, int maxLength);
    // The text as a habit keeps it, typed or pasted: no field of the form takes a line break, so
    // each one (CR LF counts as one) becomes a blank; tabs and the other control characters
    // (U+0000 to U+001F, U+007F) are dropped.
    Q_INVOKABLE static QString withoutControls(const QString& text);
};
