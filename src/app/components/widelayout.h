#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// How a window shares its width out: cards flow into columns of a readable width, and a wide
// window moves the sections' entries from the bottom bar to a rail at the side.
class WideLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal minColumnWidth READ minColumnWidth CONSTANT)
    Q_PROPERTY(qreal maxColumnWidth READ maxColumnWidth CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(qreal railWidth READ railWidth CONSTANT)

public:
    using QObject::QObject;

    static constexpr qreal kMinColumnWidth = 360;
    static constexpr qreal kMaxColumnWidth = 600;
    static constexpr qreal kGap = 16;
    static constexpr qreal kRailWidth = 80;
    // From this window width on, the sections are a rail at the side.
    static constexpr qreal kRailFromWidth = 600;

    qreal minColumnWidth() const { return kMinColumnWidth; }
    qreal maxColumnWidth() const { return kMaxColumnWidth; }
    qreal gap() const { return kGap; }
    qreal railWidth() const { return kRailWidth; }

    // Columns for a list `width` wide: as few as keep each card at most the widest readable
    // width, as long as each stays at least the narrowest. One column below two narrow ones.
    Q_INVOKABLE static int columns(qreal width);
    // A card's width in `columns` columns. One column spans the width, up to the widest card;
    // several leave a gap at both sides and between them.
    Q_INVOKABLE static qreal columnWidth(qreal width, int columns);
    // Where the first column starts: centred when one column is narrower than the list.
    Q_INVOKABLE static qreal firstColumnX(qreal width, int columns);
    Q_INVOKABLE static bool rail(qreal windowWidth);
};
