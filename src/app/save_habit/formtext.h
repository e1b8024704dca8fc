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
    // The text as a one-paragraph field keeps it: line breaks become blanks, and nothing beyond
    // `maxLength` UTF-16 units is kept (nor half of a character cut there).
    Q_INVOKABLE static QString fitParagraph(const QString& text, int maxLength);
};
