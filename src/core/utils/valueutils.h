#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Small value helpers shared by the model and the screens. The collection, text and comparison
// helpers live next door in listx.h, stringx.h and comparablex.h.

// The items joined by ", ", except that the last two are joined by " <word> ":
// "a", "a and b", "a, b and c"; no items give the empty text.
QString makeListing(const QStringList& items, const QString& word);

// A done share as a percentage: "100 %" only for exactly 1, otherwise truncated (never rounded up)
// to one decimal, e.g. 0.9999 -> "99.9 %", so an unfinished habit never shows 100.
QString progressToPercents(double value);

// Secondary text colour as ARGB: #505050 on a light theme, #A0A0A0 on a dark one.
quint32 greyColor(bool dark);
