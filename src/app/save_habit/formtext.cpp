#include "formtext.h"

#include <algorithm>

int FormText::parseNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString FormText::fitParagraph(const QString& text, int maxLength) {
    QString fitted = text;
    for (QChar& c : fitted) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    if (fitted.size() <= maxLength)
        return fitted;
    fitted.truncate(std::max(0, maxLength));
    if (!fitted.isEmpty() && fitted.back().isHighSurrogate())
        fitted.chop(1);
    return fitted;
}
