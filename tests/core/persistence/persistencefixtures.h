/*
 * Supplies persistence tests with input that can be produced again from one run to the next.
 * Fixture text is read in two layers, raw bytes first and UTF-8 decoding on top, and a file that
 * cannot be opened ends the program. The clock helper swaps a process-wide hook. The habit
 * generator feeds one random stream through its private draws, so a habit depends on the seed and
 * on the draws made before it; adding or moving a draw changes the habits that follow.
 */
#pragma once

// Shared helpers of the persistence tests: fixture files, a fixed clock and random habits.

#include "domain/habitmapper.h"
#include "entity/habit.h"
#include "startup/testhooks.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace PersistenceFixtures {

// By default qFatal ends the process, so a missing fixture cannot pass for an empty text.
inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A file of tests/data as UTF-8 text.
inline QString readFixture(const QString& name) {
    // The build must define TOPWORK_TEST_DATA as a plain string literal, because it is joined with
    // the slash at compile time.
    return QString::fromUtf8(readBytes(QStringLiteral(TOPWORK_TEST_DATA "/") + name));
}

inline const QDate fixedToday(2026, 12, 15);

inline void installFixedClock() {
    // The hook stays replaced until someone assigns it again; the lambda needs no capture, as
    // fixedToday has namespace scope.
    TestHooks::dateTimeNow = [] { return QDateTime(fixedToday, QTime(10, 0)); };
}

// Builds habits of every shape from a seeded generator, so failures can be replayed.
class RandomHabits {
public:
    explicit RandomHabits(quint32 seed)
        : m_random(seed) {}

    // Members in a braced initializer are evaluated in written order, which keeps the draws in
    // sequence. Ids stay below 2^53, the range in which a double holds each integer exactly.
    Habit next() {
        QList<int> progress;
        // Drawn apart from stepsCount, so a habit may hold 39 progress entries and a stepsCount of
        // 1.
        const int steps = bounded(0, 40);
        for (int i = 0; i < steps; ++i)
            progress.append(bounded(0, 12));
        QList<HabitReminder> reminders;
        const int reminderCount = bounded(0, 4);
        for (int i = 0; i < reminderCount; ++i)
            reminders.append(reminder());
        // Independent of the start date, so a finish may lie before the start; the mapper has to
        // keep it anyway.
        const std::optional<GDate> finish =
            chance() ? std::optional<GDate>(date()) : std::optional<GDate>();
        const Habit habit(HabitFields{
            .id = qint64(m_random.bounded(quint64(1), quint64(1) << 53)),
            .name = text(),
            .motivation = chance() ? std::optional<QString>(text()) : std::nullopt,
            .penalty = chance() ? std::optional<QString>(text()) : std::nullopt,
            .start = date(),
            .finish = finish,
            .progress = progress,
            .maxProgressFraction = fraction(),
            .period = period(),
            .stepsCount = bounded(1, 100),
            .gradientIndex = bounded(0, 30),
            .reminders = reminders,
            .letters = letters(),
            .archived = chance(),
        });
        return habit;
    }

    HabitPeriod period() {
        switch (bounded(0, 4)) {
        case 0:
            return HabitPeriodSeveralInDays(bounded(1, 60), bounded(1, 12));
        case 1: {
            QList<int> dows;
            for (int dow = 1; dow <= 7; ++dow) {
                if (chance())
                    dows.append(dow);
            }
            // All seven tosses fail about once in 128 lists; one random weekday then keeps the
            // list from being empty.
            if (dows.isEmpty())
                dows.append(bounded(1, 8));
            return HabitPeriodDaysOfWeek(dows);
        }
        case 2:
            // One month is the only count drawn, since the period mapper refuses 2.
            return HabitPeriodMonths(1);
        default:
            return HabitPeriodNothing();
        }
    }

    HabitReminder reminder() {
        const qint64 id = bounded(1, 100000);
        // Minutes run from 0 to 1439, that is 00:00 to 23:59.
        const Time time = Time::fromMinuteInDay(bounded(0, 24 * 60));
        switch (bounded(0, 3)) {
        case 0:
            return HabitReminderDaily(id, time);
        case 1:
            return HabitReminderAtDayOfPeriod(id, bounded(0, 31), time);
        default:
            return HabitReminderAtDayOfWeek(id, bounded(1, 8), time);
        }
    }

private:
    // The upper end is excluded: bounded(1, 8) yields weekdays 1 to 7.
    int bounded(int from, int to) { return m_random.bounded(from, to); }
    bool chance() { return m_random.bounded(2) == 1; }

    // Offsets reach 21899 days, so dates run from 2000-01-01 to 2059-12-16.
    GDate date() { return GDate::fromQDate(QDate(2000, 1, 1).addDays(bounded(0, 365 * 60))); }

    double fraction() {
        switch (bounded(0, 4)) {
        case 0:
            return 0.0;
        case 1:
            return 1.0;
        case 2:
            return 0.5;
        default:
            // Any double must come back bit for bit from its shortest text.
            return m_random.generateDouble();
        }
    }

    // Latin, Cyrillic, emoji (outside the basic plane), quotes, a reverse solidus, control
    // characters and blanks: everything JSON must either keep or escape.
    QString text() {
        static const QStringList pieces = {QStringLiteral("Read"),
                                           QStringLiteral("Бегать"),
                                           QStringLiteral("ёжик"),
                                           QStringLiteral("🏃"),
                                           QStringLiteral("👨‍👩‍👧"),
                                           QStringLiteral(" "),
                                           QStringLiteral("\""),
                                           QString(QChar(0x5C)),
                                           QString(QChar(0x0A)),
                                           QString(QChar(0x01)),
                                           QStringLiteral("/"),
                                           QStringLiteral("日本"),
                                           QString(QChar(0x7F)),
                                           QStringLiteral("Ω"),
                                           QString(QChar(0x2028))};
        QString result;
        // Zero pieces give an empty text, so an optional member can be present yet empty, which
        // must not turn into null.
        const int count = bounded(0, 6);
        for (int i = 0; i < count; ++i)
            result += pieces.at(bounded(0, int(pieces.size())));
        return result;
    }

    QString letters() {
        static const QStringList words = {QStringLiteral("TOPWORK"), QStringLiteral("ЧЕМПИОН"),
                                          QStringLiteral("😝😭😐🙂😊😁😜"),
                                          QStringLiteral(".qE4m.УТебяПолучается"), QString()};
        return words.at(bounded(0, int(words.size())));
    }

    QRandomGenerator m_random;
};

} // namespace PersistenceFixtures
