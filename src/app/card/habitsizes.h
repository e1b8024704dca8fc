#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// Every size of a habit card in logical pixels, from the densest layout to the roomiest.
class HabitSizes {
    Q_GADGET
    QML_VALUE_TYPE(habitSizes)
    Q_PROPERTY(qreal infoTextSize READ infoTextSize CONSTANT)
    Q_PROPERTY(qreal formedTextSize READ formedTextSize CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(qreal iconButtonSize READ iconButtonSize CONSTANT)
    Q_PROPERTY(qreal iconSize READ iconSize CONSTANT)
    Q_PROPERTY(qreal resetTextSize READ resetTextSize CONSTANT)
    Q_PROPERTY(qreal letterSize READ letterSize CONSTANT)
    Q_PROPERTY(qreal dateTextSize READ dateTextSize CONSTANT)
    Q_PROPERTY(qreal touchIconSize READ touchIconSize CONSTANT)
    Q_PROPERTY(qreal stepHeight READ stepHeight CONSTANT)
    // Three name sizes, largest first; nameSize() picks one by the name's length.
    Q_PROPERTY(QList<qreal> nameSizes READ nameSizes CONSTANT)

public:
    // The roomiest sizes, so that a card given no sizes still looks as by default.
    HabitSizes();

    static HabitSizes notDense();
    static HabitSizes dense();
    // dense * (1 - fraction) + notDense * fraction, field by field; the fraction is clamped to
    // 0..1 because it comes from a stored setting.
    static HabitSizes lerp(qreal fraction);

    // Index into nameSizes: long names get smaller type so that they do not fill the card.
    static int nameSizeIndex(const QString& name);
    Q_INVOKABLE qreal nameSize(const QString& name) const;

    qreal infoTextSize() const { return m_infoTextSize; }
    qreal formedTextSize() const { return m_formedTextSize; }
    qreal gap() const { return m_gap; }
    qreal iconButtonSize() const { return m_iconButtonSize; }
    qreal iconSize() const { return m_iconSize; }
    qreal resetTextSize() const { return m_resetTextSize; }
    qreal letterSize() const { return m_letterSize; }
    qreal dateTextSize() const { return m_dateTextSize; }
    qreal touchIconSize() const { return m_touchIconSize; }
    qreal stepHeight() const { return m_stepHeight; }
    const QList<qreal>& nameSizes() const { return m_nameSizes; }

    friend bool operator==(const HabitSizes&, const HabitSizes&) = default;

private:
    struct Fields {
        qreal infoTextSize;
        qreal formedTextSize;
        qreal gap;
        qreal iconButtonSize;
        qreal iconSize;
        qreal resetTextSize;
        qreal letterSize;
        qreal dateTextSize;
        qreal touchIconSize;
        qreal stepHeight;
        QList<qreal> nameSizes;
    };
    explicit HabitSizes(const Fields& fields);

    qreal m_infoTextSize;
    qreal m_formedTextSize;
    qreal m_gap;
    qreal m_iconButtonSize;
    qreal m_iconSize;
    qreal m_resetTextSize;
    qreal m_letterSize;
    qreal m_dateTextSize;
    qreal m_touchIconSize;
    qreal m_stepHeight;
    QList<qreal> m_nameSizes;
};

QDebug operator<<(QDebug debug, const HabitSizes& sizes);
