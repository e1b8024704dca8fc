#pragma once

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <functional>
#include <optional>

// What one date picker shows and allows: the first and last date, which days in between may be
// chosen, the month on screen and the day chosen so far.
//
// Days are passed as year, month (1..12) and day numbers rather than dates: a date crossing into
// the script engine becomes a moment, and the local zone could move it to another day.
class DatePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate first READ first NOTIFY rangeChanged)
    Q_PROPERTY(QDate last READ last NOTIFY rangeChanged)
    Q_PROPERTY(QDate selected READ selected NOTIFY selectedChanged)
    // year * 10000 + month * 100 + day of the chosen day and of today, for the day cells.
    Q_PROPERTY(int selectedDayInt READ selectedDayInt NOTIFY selectedChanged)
    Q_PROPERTY(int todayDayInt READ todayDayInt NOTIFY rangeChanged)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY selectedChanged)
    // The month on screen; month is 1..12.
    Q_PROPERTY(int year READ year NOTIFY monthChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    Q_PROPERTY(bool canShowPreviousMonth READ canShowPreviousMonth NOTIFY monthChanged)
    Q_PROPERTY(bool canShowNextMonth READ canShowNextMonth NOTIFY monthChanged)
    // "March 2023" / "Март 2023".
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    // The chosen day in the header: "Wed, Mar 15" / "ср, 15 мар.", and its year.
    Q_PROPERTY(QString selectedDayText READ selectedDayText NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedYearText READ selectedYearText NOTIFY selectedChanged)
    // The catalogue's language; its locale orders the weekdays (Monday first in Russian).
    Q_PROPERTY(QString localeName READ localeName NOTIFY rangeChanged)

public:
    using Predicate = std::function<bool(const QDate&)>;

    explicit DatePicker(QObject* parent = nullptr);

    // Shows the month of `initial` with `initial` chosen, names of months and weekdays in the
    // language `localeName`. Without a predicate every day in the range may be chosen.
    void setup(const QDate& first, const QDate& initial, const QDate& last, Predicate selectable,
               const QString& localeName);

    QDate first() const { return m_first; }
    QDate last() const { return m_last; }
    QDate selected() const { return m_selected; }
    int selectedDayInt() const { return dayInt(m_selected); }
    int todayDayInt() const { return dayInt(m_today); }
    bool canAccept() const { return isSelectableDate(m_selected); }
    int year() const { return m_shownMonth.year(); }
    int month() const { return m_shownMonth.month(); }
    bool canShowPreviousMonth() const;
    bool canShowNextMonth() const;
    QString monthTitle() const;
    QString selectedDayText() const;
    QString selectedYearText() const;
    QString localeName() const { return m_localeName; }

    // Within the range and allowed by the predicate.
    bool isSelectableDate(const QDate& date) const;
    Q_INVOKABLE bool isSelectable(int year, int month, int day) const {
        return isSelectableDate(QDate(year, month, day));
    }
    // A day that may not be chosen is ignored.
    Q_INVOKABLE void select(int year, int month, int day);
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    // The keyboard: the chosen day moves by `days` (the arrow keys) to the nearest day in that
    // direction that may be chosen, and its month shows. False when there is none.
    Q_INVOKABLE bool moveSelection(int days);
    // Page Up / Page Down: the same day `months` away when it may be chosen, else just that
    // month on show.
    Q_INVOKABLE void moveMonths(int months);

    // The OK button: the chosen day is the answer once the dialog closes.
    Q_INVOKABLE void accept();
    // The dialog has closed: answers once, with the day when accepted, else with none.
    Q_INVOKABLE void finish();

    static int dayInt(const QDate& date) {
        return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
    }

Q_SIGNALS:
    void rangeChanged();
    void selectedChanged();
    void monthChanged();
    // `date` is meaningful only when `picked`.
    void done(bool picked, const QDate& date);

private:
    void showMonth(const QDate& anyDayOfMonth);

    QDate m_first;
    QDate m_last;
    QDate m_selected;
    QDate m_today;
    // Always the first of the month.
    QDate m_shownMonth;
    Predicate m_selectable;
    QString m_localeName = QStringLiteral("en");
    bool m_accepted = false;
    bool m_done = false;
};

// Makes the application's date picker dialog the one the program shows whenever it asks for a
// date (TestHooks::selectDate). The dialog opens over the window of the asking object; `engine`
// builds it when the asking object has no engine of its own.
void installDatePicker(QQmlEngine* engine);
