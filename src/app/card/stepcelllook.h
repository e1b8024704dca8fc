#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// What every step cell of a card shares: type sizes, fonts, colours and whether the cells take
// clicks. One per card instead of a copy bound into each cell, which a card of a hundred steps
// would pay for a hundred times.
class StepCellLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal letterSize READ letterSize WRITE setLetterSize NOTIFY changed)
    Q_PROPERTY(qreal dateSize READ dateSize WRITE setDateSize NOTIFY changed)
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY changed)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily WRITE setIconFontFamily NOTIFY changed)
    // The cover of a step not done.
    Q_PROPERTY(QColor closedColor READ closedColor WRITE setClosedColor NOTIFY changed)
    // The card's background: the frame's band, and all of a cell beyond the last step.
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY changed)
    // The ring of a marked cell.
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY changed)
    // Off for a read-only card: no clicks, no keyboard stop, no hints.
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY changed)
    // Whether today's open step may sit on an animated gradient of its own.
    Q_PROPERTY(
        bool animateCurrentStep READ animateCurrentStep WRITE setAnimateCurrentStep NOTIFY changed)
    // What today's open step stands on while it may sit on a gradient of its own: made for that
    // one cell, under what the cell paints, and sized to it.
    Q_PROPERTY(QQmlComponent* currentStepBackground READ currentStepBackground WRITE
                   setCurrentStepBackground NOTIFY changed)
    // The language the cells name their steps in for screen readers: Russian or English.
    Q_PROPERTY(bool russian READ russian WRITE setRussian NOTIFY changed)

public:
    explicit StepCellLook(QObject* parent = nullptr)
        : QObject(parent) {}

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
    QColor background() const { return m_background; }
    void setBackground(const QColor& color) { set(m_background, color); }
    QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor& color) { set(m_ringColor, color); }
    bool interactive() const { return m_interactive; }
    void setInteractive(bool interactive) { set(m_interactive, interactive); }
    bool animateCurrentStep() const { return m_animateCurrentStep; }
    void setAnimateCurrentStep(bool animate) { set(m_animateCurrentStep, animate); }
    QQmlComponent* currentStepBackground() const { return m_currentStepBackground; }
    void setCurrentStepBackground(QQmlComponent* component) {
        if (component == m_currentStepBackground)
            return;
        m_currentStepBackground = component;
        Q_EMIT changed();
    }
    bool russian() const { return m_russian; }
    void setRussian(bool russian) { set(m_russian, russian); }

Q_SIGNALS:
    void changed();

private:
    template <typename T> void set(T& member, const T& value) {
        if (member == value)
            return;
        member = value;
        Q_EMIT changed();
    }

    qreal m_letterSize = 24;
    qreal m_dateSize = 10;
    qreal m_iconSize = 28;
    QString m_fontFamily;
    QString m_iconFontFamily;
    QColor m_closedColor = Qt::gray;
    QColor m_background = Qt::white;
    QColor m_ringColor = Qt::gray;
    bool m_interactive = true;
    bool m_animateCurrentStep = true;
    bool m_russian = false;
    QPointer<QQmlComponent> m_currentStepBackground;
};
