/*
 * Holds the state of a date dialog, that is the range, the chosen day and the month on screen, and
 * installs the hook that opens the dialog and returns its answer. The hook creates the dialog,
 * calls setup on its picker, connects to done and only then opens it. While it is open, choices
 * pass through isSelectableDate, and m_shownMonth is kept at the first day of its month so that
 * months compare as plain dates. accept only marks the choice as confirmed; finish sends the
 * result, once per setup.
 */
#include "datepicker.h"

#include <cstdlib>

#include "appcontext.h"
#include "entity/gdate.h"
#include "l10n/applocalizations.h"
#include "l10nbridge.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"
#include "utils/stringx.h"

#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

// The shown month is computed from m_today, which therefore has to be declared before it in the
// class.
DatePicker::DatePicker(QObject* parent)
    : QObject(parent)
    , m_today(GDate::today().toQDate())
    // Until set up, the month of today is on screen: a month grid needs some month to show.
    , m_shownMonth(m_today.year(), m_today.month(), 1) {}

// Readies the picker for a new question, clearing the marks of accept and finish. An invalid first
// or last date leaves that end of the range open, and an invalid initial date means that nothing
// is chosen yet.
void DatePicker::setup(const QDate& first, const QDate& initial, const QDate& last,
                       Predicate selectable, const QString& localeName) {
    m_first = first;
    m_last = last;
    m_selectable = std::move(selectable);
    // Read again because the day may have changed since the picker was made.
    m_today = GDate::today().toQDate();
    m_localeName = localeName;
    m_selected = initial;
    m_accepted = false;
    m_done = false;
    const QDate shown = initial.isValid() ? initial : m_today;
    m_shownMonth = QDate(shown.year(), shown.month(), 1);
    Q_EMIT rangeChanged();
    Q_EMIT selectedChanged();
    // Also when the month stays: its title and the month buttons follow the language and range.
    Q_EMIT monthChanged();
}

bool DatePicker::isSelectableDate(const QDate& date) const {
    if (!date.isValid() || (m_first.isValid() && date < m_first) ||
        (m_last.isValid() && date > m_last))
        return false;
    // The predicate is asked last and so only ever sees valid dates within the range; without one,
    // every such date may be chosen.
    return !m_selectable || m_selectable(date);
}

void DatePicker::select(int year, int month, int day) {
    // A day the month lacks, such as 31 April, makes an invalid date, which the check below
    // refuses.
    const QDate date(year, month, day);
    if (!isSelectableDate(date) || date == m_selected)
        return;
    m_selected = date;
    Q_EMIT selectedChanged();
}

bool DatePicker::canShowPreviousMonth() const {
    // The limit is compared by month, not by day: with a first date of 15 March, April can go back
    // to March, but March, held as 1 March, is not later than 1 March and stops.
    return !m_first.isValid() || m_shownMonth > QDate(m_first.year(), m_first.month(), 1);
}

bool DatePicker::canShowNextMonth() const {
    return !m_last.isValid() || m_shownMonth < QDate(m_last.year(), m_last.month(), 1);
}

void DatePicker::showPreviousMonth() {
    if (canShowPreviousMonth())
        showMonth(m_shownMonth.addMonths(-1));
}

void DatePicker::showNextMonth() {
    if (canShowNextMonth())
        showMonth(m_shownMonth.addMonths(1));
}

// Jumps by the given number of days, then goes on one day at a time in the same direction until a
// day may be chosen. With 7 days from a Monday and Mondays excluded, it settles on the Tuesday of
// the next week. On false, neither the selection nor the month has changed.
bool DatePicker::moveSelection(int days) {
    if (days == 0)
        return false;
    // With nothing chosen, counting starts from the first day of the month on screen, so one day
    // forward tries the 2nd.
    QDate date = m_selected.isValid() ? m_selected : m_shownMonth;
    if (!date.isValid())
        return false;
    const int direction = days > 0 ? 1 : -1;
    date = date.addDays(days);
    // A year of days not to choose in a row ends the search; so does leaving the range.
    for (int tries = 0; tries < 366 && date.isValid(); ++tries, date = date.addDays(direction)) {
        // A jump past the end is not shortened to fit: 7 days from 28 March lands on 4 April, and
        // with a last date of 31 March the move is refused.
        if ((m_first.isValid() && date < m_first) || (m_last.isValid() && date > m_last))
            return false;
        if (isSelectableDate(date)) {
            select(date.year(), date.month(), date.day());
            showMonth(date);
            return true;
        }
    }
    return false;
}

void DatePicker::moveMonths(int months) {
    if (months == 0)
        return;
    const QDate base = m_selected.isValid() ? m_selected : m_shownMonth;
    // addMonths keeps to the length of the target month: 31 January plus one month is the last day
    // of February.
    const QDate target = base.isValid() ? base.addMonths(months) : QDate();
    if (isSelectableDate(target)) {
        select(target.year(), target.month(), target.day());
        showMonth(target);
        return;
    }
    // The target day cannot be chosen, so the selection stays and only the page turns, one month
    // at a time up to the limit. Asked for 12 months with 3 left in the range, it turns 3 pages
    // and the other rounds do nothing.
    for (int i = 0; i < std::abs(months); ++i) {
        if (months < 0)
            showPreviousMonth();
        else
            showNextMonth();
    }
}

void DatePicker::showMonth(const QDate& anyDayOfMonth) {
    // Brought to the first day, so that two days of one month compare equal and no signal is sent
    // for a month already on screen.
    const QDate month(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    if (month == m_shownMonth)
        return;
    m_shownMonth = month;
    Q_EMIT monthChanged();
}

QString DatePicker::monthTitle() const {
    // The stand-alone form: "Март", not the genitive "марта" of a full date.
    const QLocale locale(m_localeName);
    // The year is written without the locale, which could put a group separator into a four-digit
    // number.
    return StringX::capitalFirst(locale.standaloneMonthName(month())) + QLatin1Char(' ') +
           QString::number(year());
}

QString DatePicker::selectedDayText() const {
    if (!m_selected.isValid())
        return QString();
    // Russian puts the day before the month, other languages the month first, as in "Mon, Mar 3".
    // The first letter is raised because some languages write day names in lower case.
    const QLocale locale(m_localeName);
    const QString format = locale.language() == QLocale::Russian ? QStringLiteral("ddd, d MMM")
                                                                 : QStringLiteral("ddd, MMM d");
    return StringX::capitalFirst(locale.toString(m_selected, format));
}

QString DatePicker::selectedYearText() const {
    return m_selected.isValid() ? QString::number(m_selected.year()) : QString();
}

void DatePicker::accept() {
    if (canAccept())
        m_accepted = true;
}

// Closing without accept reports false along with whatever day was selected, so the receiver has
// to look at the flag first. Later calls do nothing until setup runs again.
void DatePicker::finish() {
    if (m_done)
        return;
    m_done = true;
    Q_EMIT done(m_accepted, m_selected);
}

namespace {

const QUrl dialogUrl(QStringLiteral("qrc:/TopWork/qml/save_habit/DatePickerDialog.qml"));

// The view the asking object belongs to: itself or its nearest ancestor that is an item.
QQuickItem* nearestItem(QObject* object) {
    for (; object; object = object->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            return item;
    }
    return nullptr;
}

} // namespace

void installDatePicker(QQmlEngine* engine) {
    // A guarded pointer, because the hook is global and can outlive the engine; once the engine is
    // gone it reads as null and the request ends with no date.
    QPointer<QQmlEngine> fallbackEngine(engine);
    TestHooks::selectDate = [fallbackEngine](QObject* context, const QDate& first,
                                             const QDate& initial, const QDate& last,
                                             TestHooks::DatePredicate selectable,
                                             TestHooks::DateResult done) {
        QQuickItem* anchor = nearestItem(context);
        // An object that was not made by QML has no engine of its own, hence the fallback.
        QQmlEngine* qml = context ? qmlEngine(context) : nullptr;
        if (!qml)
            qml = fallbackEngine;
        if (!anchor || !anchor->window() || !qml) {
            LogUtil::d(QStringLiteral("DatePicker: no window to show the picker in"));
            // Each failure still answers with no date, so the asking code is not left waiting.
            if (done)
                done(std::nullopt);
            return;
        }
        QQmlComponent component(qml, dialogUrl);
        // The parent property given here places the dialog in the window's content item; who owns
        // it is settled separately by setParent below.
        QObject* dialog = component.createWithInitialProperties(
            {{QStringLiteral("parent"), QVariant::fromValue(anchor->window()->contentItem())}});
        auto* picker = dialog ? dialog->property("picker").value<DatePicker*>() : nullptr;
        if (!picker) {
            LogUtil::d(QStringLiteral("DatePicker: the dialog did not load: ") +
                       component.errorString());
            // The dialog may have loaded but lack a picker, so it is deleted here; if it did not
            // load, the pointer is null and the delete does nothing.
            delete dialog;
            if (done)
                done(std::nullopt);
            return;
        }
        // Goes away with the asking view at the latest.
        dialog->setParent(anchor);
        const AppContext* app = AppContext::of(qml);
        picker->setup(first, initial, last, std::move(selectable),
                      catalogueOf(app ? app->l10n() : nullptr).localeName());
        QObject::connect(picker, &DatePicker::done, dialog,
                         [dialog, done](bool picked, const QDate& date) {
                             // Deletion is put off to the event loop, since the picker is still in
                             // the middle of emitting this signal.
                             dialog->deleteLater();
                             if (done)
                                 done(picked ? std::optional<QDate>(date) : std::nullopt);
                         });
        // Called by name, because the dialog is known here only as a QObject. It comes last, so
        // the dialog opens with its range set and its answer already connected.
        QMetaObject::invokeMethod(dialog, "open");
    };
}
