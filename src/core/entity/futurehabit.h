/*
 * Defines a small copyable value without setters, readable through Qt's meta-object system. Its
 * isDeleted method satisfies Deletable, so filterNotDeleted accepts lists of it.
 */
#pragma once

#include <QObject>
#include <QString>

class QDebug;

// A habit planned for later: only a name until the user turns it into a habit.
class FutureHabit {
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool isDeleted READ isDeleted CONSTANT)

public:
    FutureHabit() = default;
    FutureHabit(qint64 id, QString name, bool isDeleted = false)
        : m_id(id)
        , m_name(std::move(name))
        , m_isDeleted(isDeleted) {}

    qint64 id() const { return m_id; }
    const QString& name() const { return m_name; }
    bool isDeleted() const { return m_isDeleted; }

    // Returns a marked copy with the same id and name; this object stays unmarked, so the caller
    // must store the result.
    FutureHabit makeDeleted() const { return FutureHabit(m_id, m_name, true); }

    QString toString() const;
    // Compares the deleted mark too, so an unmarked value differs from its makeDeleted copy.
    friend bool operator==(const FutureHabit&, const FutureHabit&) = default;

private:
    qint64 m_id = 0;
    QString m_name;
    bool m_isDeleted = false;
};

size_t qHash(const FutureHabit& habit, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const FutureHabit& habit);
