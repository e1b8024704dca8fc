#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The cover of a step cell with a circular hole in its middle: what is left of the cell rectangle
// outside a centred circle whose diameter is `fraction` of the cell's diagonal.
namespace CircularRevealClipper {
QPainterPath path(const QSizeF& cell, qreal fraction);
}

class QPainter;

// What the cover of an opening or closing step shows.
struct RevealCoverLook {
    QColor color;
    qreal fraction = 0;
    QString icon;
    qreal iconSize = 28;
    QString iconFontFamily;
    QString dateText;
    qreal dateSize = 10;
    QString fontFamily;
    qreal gap = 4;
    QColor textColor = Qt::white;
};

// Paints that cover over a cell of `cell` size: the cell less its hole, with the closed look's
// column (icon, gap, date) centred on it and cut by the same hole.
void paintRevealCover(QPainter* painter, const QSizeF& cell, const RevealCoverLook& look);

// The grey cover of a one-item step while it opens or closes: the cover with its hole and the
// closed look (tap icon, date) that the hole cuts away with it. It exists only for the few frames
// of that movement, so its texture stays one cell big and short-lived.
class StepCover : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY changed)
    // Ligature name of the tap icon, empty for none; its box takes the same room either way.
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY changed)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily WRITE setIconFontFamily NOTIFY changed)
    // Empty for none.
    Q_PROPERTY(QString dateText READ dateText WRITE setDateText NOTIFY changed)
    Q_PROPERTY(qreal dateSize READ dateSize WRITE setDateSize NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY changed)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)

public:
    explicit StepCover(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { set(m_color, color); }
    qreal fraction() const { return m_fraction; }
    void setFraction(qreal fraction) { set(m_fraction, fraction); }
    QString icon() const { return m_icon; }
    void setIcon(const QString& icon) { set(m_icon, icon); }
    qreal iconSize() const { return m_iconSize; }
    void setIconSize(qreal size) { set(m_iconSize, size); }
    QString iconFontFamily() const { return m_iconFontFamily; }
    void setIconFontFamily(const QString& family) { set(m_iconFontFamily, family); }
    QString dateText() const { return m_dateText; }
    void setDateText(const QString& text) { set(m_dateText, text); }
    qreal dateSize() const { return m_dateSize; }
    void setDateSize(qreal size) { set(m_dateSize, size); }
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& family) { set(m_fontFamily, family); }
    qreal gap() const { return m_gap; }
    void setGap(qreal gap) { set(m_gap, gap); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { set(m_textColor, color); }

Q_SIGNALS:
    void changed();

private:
    template <typename T> void set(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        Q_EMIT changed();
        update();
    }

    QColor m_color = Qt::gray;
    qreal m_fraction = 0;
    QString m_icon;
    qreal m_iconSize = 28;
    QString m_iconFontFamily;
    QString m_dateText;
    qreal m_dateSize = 10;
    QString m_fontFamily;
    qreal m_gap = 4;
    QColor m_textColor = Qt::white;
};
