/*
 * Cleans and shortens text for the form's fields. A paste runs through the whole chain: paste()
 * works out the room, clipboardFitted() reads the clipboard, and fitParagraph() strips it with
 * withoutControls() before cutting. No state is kept between calls.
 */
#include "formtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaObject>
#include <algorithm>

// Digits beyond the range of int fail to convert as well, so "3000000000" gives 0.
int FormText::parseNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString FormText::fitParagraph(const QString& text, int maxLength) {
    // Cleaning comes before measuring, so dropped characters use up none of the limit.
    QString fitted = withoutControls(text);
    if (fitted.size() <= maxLength)
        return fitted;
    fitted.truncate(std::max(0, maxLength));
    // Surrogates are all paired after the cleaning, so a high one at the end was split by the cut.
    if (!fitted.isEmpty() && fitted.back().isHighSurrogate())
        fitted.chop(1);
    return fitted;
}

QString FormText::clipboardFitted(int room) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return fitParagraph(clipboard ? clipboard->text() : QString(), room);
}

void FormText::paste(QObject* field, int maxLength) {
    if (!field)
        return;
    const int start = field->property("selectionStart").toInt();
    const int end = field->property("selectionEnd").toInt();
    // The selection's length counts as free: limit 100, length 98 and 5 selected leave 7.
    const int room = maxLength - field->property("length").toInt() + (end - start);
    const QString pasted = clipboardFitted(room);
    // The text items' own methods, as QML calls them.
    const QMetaObject* type = field->metaObject();
    const QMetaMethod remove = type->method(type->indexOfMethod("remove(int,int)"));
    const QMetaMethod insert = type->method(type->indexOfMethod("insert(int,QString)"));
    // Both methods must exist before the selection is removed.
    if (!remove.isValid() || !insert.isValid())
        return;
    remove.invoke(field, Q_ARG(int, start), Q_ARG(int, end));
    // The cursor is read after the removal, which can move it.
    insert.invoke(field, Q_ARG(int, field->property("cursorPosition").toInt()),
                  Q_ARG(QString, pasted));
}

QString FormText::withoutControls(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only the CR is skipped; the LF then becomes the blank.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator) {
            kept.append(QLatin1Char(' '));
        } else if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !c.isSurrogate()) {
            kept.append(c);
        }
    }
    return kept;
}
