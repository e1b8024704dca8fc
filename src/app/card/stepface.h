#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class StepCellState;

// Everything a step cell shows, painted as one picture: the letter, the cover (whole, or the part
// a step of several items still has), the tap hand and the date of the closed look, the cover with
// its hole while a one-item step opens or closes, the frame that separates the cells and rings a
// marked one, and the pressed and keyboard-focus marks. A cell made of one painted item instead of
// a dozen costs a fraction to build, which an expanded card of a hundred steps shows.
class StepFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The cell's facts and look, which the face follows.
    Q_PROPERTY(StepCellState* cellState READ cellState WRITE setCellState NOTIFY inputChanged)
    Q_PROPERTY(qreal letterSize READ letterSize WRITE setLetterSize NOTIFY inputChanged)
    Q_PROPERTY(qreal dateSize READ dateSize WRITE setDateSize NOTIFY inputChanged)
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY inputChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY inputChanged)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily WRITE setIconFontFamily NOTIFY inputChanged)
    // The cover of a step not done.
    Q_PROPERTY(QColor closedColor READ closedColor WRITE setClosedColor NOTIFY inputChanged)
    // The frame's band, in the card's background colour, and a marked cell's ring.
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY inputChanged)
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY inputChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY inputChanged)
    Q_PROPERTY(bool focusRing READ focusRing WRITE setFocusRing NOTIFY inputChanged)

    // What is on show, for whoever checks the picture: empty texts when not shown.
    Q_PROPERTY(QString shownLetter READ shownLetter NOTIFY shownChanged)
    Q_PROPERTY(QString shownDate READ shownDate NOTIFY shownChanged)
    Q_PROPERTY(bool coverShown READ coverShown NOTIFY shownChanged)
    Q_PROPERTY(qreal coverHeight READ coverHeight NOTIFY shownChanged)
    Q_PROPERTY(bool pointerShown READ pointerShown NOTIFY shownChanged)
    Q_PROPERTY(bool framed READ framed NOTIFY shownChanged)
    Q_PROPERTY(bool marked READ marked NOTIFY shownChanged)
    // A one-item step opening or closing: the cover's hole, as a share of the cell's diagonal.
    Q_PROPERTY(bool revealShown READ revealShown NOTIFY shownChanged)
    Q_PROPERTY(qreal revealFraction READ revealFraction NOTIFY shownChanged)

public:
    explicit StepFace(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    StepCellState* cellState() const { return m_state; }
    void setCellState(StepCellState* state);
    qreal letterSize() const { return m_letterSize; }
    void setLetterSize(qreal size) { set(m_letterSize, size); }
    qreal dateSize() const { return m_dateSize; }
    void setDateSize(qreal size) { set(m_dateSize, size); }
    qreal iconSize() const { return m_iconSize; }
    void setIconSize(qreal size) { set(m_iconSize, size); }
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& family) { set(m_fontFamily, family); }
    QString iconFontFamily() const { return m_iconFontFamily; }
    void setIconFontFamily(const QString& family) { set(m_iconFontFamily, family); }
    QColor closedColor() const { return m_closedColor; }
    void setClosedColor(const QColor& color) { set(m_closedColor, color); }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { set(m_borderColor, color); }
    QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor& color) { set(m_ringColor, color); }
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed) { set(m_pressed, pressed); }
    bool focusRing() const { return m_focusRing; }
    void setFocusRing(bool focusRing) { set(m_focusRing, focusRing); }

    QString shownLetter() const;
    QString shownDate() const;
    bool coverShown() const;
    qreal coverHeight() const;
    bool pointerShown() const;
    bool framed() const;
    bool marked() const;
    bool revealShown() const;
    qreal revealFraction() const;

Q_SIGNALS:
    void inputChanged();
    void shownChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    template <typename T> void set(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        Q_EMIT inputChanged();
        changed();
    }
    void changed();

    QPointer<StepCellState> m_state;
    qreal m_letterSize = 24;
    qreal m_dateSize = 10;
    qreal m_iconSize = 28;
    QString m_fontFamily;
    QString m_iconFontFamily;
    QColor m_closedColor = Qt::gray;
    QColor m_borderColor = Qt::white;
    QColor m_ringColor = Qt::gray;
    bool m_pressed = false;
    bool m_focusRing = false;
};
