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
    // The clipboard's text as a paste into a one-paragraph field with `room` UTF-16 units left
    // may insert it (fitParagraph). The field takes it through insert() instead of its own paste,
    // which lays out the whole clipboard first: a megabyte of wrapped text holds the window for
    // most of a minute before the field's limit cuts it.
    Q_INVOKABLE static QString clipboardFitted(int room);
    // Pastes into `field` (a TextField or TextArea) what fits of the clipboard beside the text
    // it keeps, `maxLength` UTF-16 units at most: the selection is replaced, as by the field's
    // own paste.
    Q_INVOKABLE static void paste(QObject* field, int maxLength);
    // The text as a habit keeps it, typed or pasted: no field of the form takes a line break, so
    // each one (CR LF counts as one) becomes a blank; tabs and the other control characters
    // (U+0000 to U+001F, U+007F) are dropped, and so is half of a character (a surrogate without
    // its pair, as a one-line field's length limit leaves when it cuts through an emoji).
    Q_INVOKABLE static QString withoutControls(const QString& text);
};
