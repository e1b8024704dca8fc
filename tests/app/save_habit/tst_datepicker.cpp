// The date picker: which days may be chosen, how far the months go, what it answers, and the
// dialog the program shows for it, driven with the mouse in an offscreen window.

#include "appcontext.h"
#include "recordinglogger.h"
#include "save_habit/datepicker.h"
#include "save_habit/savehabitform.h"
#include "shell/l10nbridge.h"
#include "startup/di.h"
#include "startup/testhooks.h"
#include "stories/storiesrepo.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

using namespace Qt::StringLiterals;

namespace {

const QDate today(2023, 3, 15); // a Wednesday
const QDate first(2023, 2, 10);
const QDate last(2023, 4, 20);

bool notOnWednesday(const QDate& date) {
    return date.dayOfWeek() != 3;
}

} // namespace

class TestDatePicker : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppContext> m_context;
    QQmlEngine* m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    std::optional<std::optional<QDate>>* m_answer = nullptr;

    void click(QQuickItem* item) {
        QVERIFY(item);
        const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, center.toPoint());
    }

    // Asks for a date through the hook the program uses; the answer lands in `answer`.
    // The answer goes to `answer` while the test runs; a dialog still open at its end answers
    // when the window goes, after the test's own variables are gone.
    void ask(std::optional<std::optional<QDate>>* answer, const QDate& initial = today) {
        m_answer = answer;
        TestHooks::selectDate(m_window->contentItem(), first, initial, last, &notOnWednesday,
                              [this](std::optional<QDate> date) {
                                  if (m_answer)
                                      *m_answer = date;
                              });
        QTRY_VERIFY(dialogItem() && dialogItem()->property("opened").toBool());
    }

    QObject* dialogItem() const {
        return m_window->contentItem()->findChild<QObject*>(u"date_picker"_s);
    }

    QQuickItem* day(const QDate& date) const {
        return findDay(date.year() * 10000 + date.month() * 100 + date.day());
    }

    QQuickItem* findDay(int dayInt) const {
        const QString name = u"date_picker_day_"_s + QString::number(dayInt);
        for (QQuickItem* item : allItems()) {
            if (item->objectName() == name && item->isVisible())
                return item;
        }
        return nullptr;
    }

    QList<QQuickItem*> allItems() const {
        QList<QQuickItem*> result;
        QList<QQuickItem*> pending{m_window->contentItem()->parentItem()
                                       ? m_window->contentItem()->parentItem()
                                       : m_window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            result.append(item);
            pending.append(item->childItems());
        }
        return result;
    }

    QQuickItem* named(const QString& name) const {
        for (QQuickItem* item : allItems()) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        RecordingLogger::install();
        // The editor's screen takes its id issuers from the running program: the stub one.
        TestHooks::isUiTest = true;
        m_context = std::make_unique<AppContext>(
            AppContext::Shared::from(DiFactory::theDefault(), DiFactory::storiesRepo()));
        TestHooks::dateTimeNow = [] { return QDateTime(today, QTime(12, 0)); };
        m_context->l10n()->setLocale(u"en"_s);
        QQuickStyle::setStyle(u"Material"_s);
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(u"qrc:/"_s);
        m_context->attachTo(m_engine);
        installDatePicker(m_engine);
    }

    void init() {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(480, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() {
        m_answer = nullptr;
        m_window.reset();
        m_context->l10n()->setLocale(u"en"_s);
    }

    void selectable_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("first") << first << true;
        QTest::newRow("day before first") << first.addDays(-1) << false;
        QTest::newRow("last") << last << true;
        QTest::newRow("day after last") << last.addDays(1) << false;
        QTest::newRow("refused by predicate") << QDate(2023, 3, 22) << false;
        QTest::newRow("allowed by predicate") << QDate(2023, 3, 23) << true;
        QTest::newRow("invalid") << QDate() << false;
    }

    void selectable() {
        QFETCH(QDate, date);
        QFETCH(bool, selectable);
        DatePicker picker;
        picker.setup(first, today.addDays(1), last, &notOnWednesday, u"en"_s);
        QCOMPARE(picker.isSelectableDate(date), selectable);
        picker.select(date.year(), date.month(), date.day());
        QCOMPARE(picker.selected(), selectable ? date : today.addDays(1));
    }

    // The months shown stop at the months of the first and the last date.
    void monthNavigationStopsAtBounds() {
        DatePicker picker;
        picker.setup(first, today, last, {}, u"en"_s);
        QCOMPARE(picker.month(), 3);
        picker.showPreviousMonth();
        QCOMPARE(picker.month(), 2);
        QVERIFY(!picker.canShowPreviousMonth());
        picker.showPreviousMonth();
        QCOMPARE(picker.month(), 2);
        picker.showNextMonth();
        picker.showNextMonth();
        QCOMPARE(picker.month(), 4);
        QVERIFY(!picker.canShowNextMonth());
        picker.showNextMonth();
        QCOMPARE(picker.month(), 4);
        QCOMPARE(picker.year(), 2023);
    }

    // The keyboard: arrows step over days that may not be chosen and stop at the range; Page
    // Up/Down keep the day where they can and otherwise only turn the month.
    void keyboardMoves() {
        DatePicker picker;
        const QDate tuesday = today.addDays(-1);
        picker.setup(first, tuesday, last, &notOnWednesday, u"en"_s);
        QVERIFY(picker.moveSelection(1));
        QCOMPARE(picker.selected(), tuesday.addDays(2));
        QVERIFY(picker.moveSelection(-1));
        QCOMPARE(picker.selected(), tuesday);
        QVERIFY(picker.moveSelection(7));
        QCOMPARE(picker.selected(), tuesday.addDays(7));
        QCOMPARE(picker.month(), tuesday.addDays(7).month());

        picker.setup(first, last, last, {}, u"en"_s);
        QVERIFY(!picker.moveSelection(1));
        QCOMPARE(picker.selected(), last);
        picker.moveMonths(-1);
        QCOMPARE(picker.selected(), last.addMonths(-1));
        QCOMPARE(picker.month(), last.addMonths(-1).month());
        picker.setup(first, first, last, {}, u"en"_s);
        picker.moveMonths(-1);
        QCOMPARE(picker.selected(), first);
        QVERIFY(!picker.moveSelection(-7));
    }

    void answersOnce_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("picked");
        QTest::newRow("OK") << true << true;
        QTest::newRow("closed otherwise") << false << false;
    }

    void answersOnce() {
        QFETCH(bool, accept);
        QFETCH(bool, picked);
        DatePicker picker;
        picker.setup(first, today, last, {}, u"en"_s);
        picker.select(2023, 4, 2);
        QSignalSpy done(&picker, &DatePicker::done);
        if (accept)
            picker.accept();
        picker.finish();
        picker.finish();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.constFirst().at(0).toBool(), picked);
        if (picked)
            QCOMPARE(done.constFirst().at(1).toDate(), QDate(2023, 4, 2));
    }

    // A start the predicate refuses cannot be confirmed as it is.
    void refusedInitialDayCannotBeAccepted() {
        DatePicker picker;
        picker.setup(first, today, last, &notOnWednesday, u"en"_s);
        QVERIFY(!picker.canAccept());
        QSignalSpy done(&picker, &DatePicker::done);
        picker.accept();
        picker.finish();
        QCOMPARE(done.constFirst().at(0).toBool(), false);
    }

    void texts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::newRow("en") << u"en"_s << u"March 2023"_s << u"Wed, Mar 15"_s;
        QTest::newRow("ru") << u"ru"_s << u"Март 2023"_s << u"Ср, 15 мар."_s;
    }

    void texts() {
        QFETCH(QString, language);
        QFETCH(QString, month);
        QFETCH(QString, day);
        DatePicker picker;
        picker.setup(first, today, last, {}, language);
        QCOMPARE(picker.monthTitle(), month);
        QCOMPARE(picker.selectedDayText(), day);
        QCOMPARE(picker.selectedYearText(), u"2023"_s);
    }

    void dialogPicksAnAllowedDay() {
        std::optional<std::optional<QDate>> answer;
        ask(&answer);

        // Tapping a refused day changes nothing; an allowed one is chosen.
        QQuickItem* wednesday = day(QDate(2023, 3, 22));
        QVERIFY(wednesday);
        QVERIFY(!wednesday->isEnabled());
        click(wednesday);
        click(day(QDate(2023, 3, 23)));
        click(named(u"date_picker_ok"_s));

        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<QDate>(QDate(2023, 3, 23)));
    }

    // Without a mouse: the arrows choose the day (over a refused Wednesday), Page Down turns
    // the month (its 23rd is past the range, so the chosen day stays), Enter accepts.
    void dialogByKeyboard() {
        std::optional<std::optional<QDate>> answer;
        ask(&answer, QDate(2023, 3, 14));
        QTest::keyClick(m_window.get(), Qt::Key_Right);
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTest::keyClick(m_window.get(), Qt::Key_PageDown);
        QTRY_COMPARE(named(u"date_picker_month"_s)->property("text").toString(), u"April 2023"_s);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<QDate>(QDate(2023, 3, 23)));
    }

    void dialogCancelAnswersNone() {
        std::optional<std::optional<QDate>> answer;
        ask(&answer, QDate(2023, 3, 16));
        click(day(QDate(2023, 3, 24)));
        click(named(u"date_picker_cancel"_s));
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<QDate>());
    }

    // The days outside the range are not offered, and the month buttons stop at its ends.
    void dialogKeepsToTheRange() {
        std::optional<std::optional<QDate>> answer;
        ask(&answer);
        QQuickItem* previous = named(u"date_picker_previous_month"_s);
        click(previous);
        QTRY_COMPARE(named(u"date_picker_month"_s)->property("text").toString(),
                     u"February 2023"_s);
        QVERIFY(!previous->isEnabled());
        QVERIFY(!day(first.addDays(-1))->isEnabled());
        QVERIFY(day(first)->isEnabled());
        click(named(u"date_picker_next_month"_s));
        click(named(u"date_picker_next_month"_s));
        QTRY_COMPARE(named(u"date_picker_month"_s)->property("text").toString(), u"April 2023"_s);
        QVERIFY(!named(u"date_picker_next_month"_s)->isEnabled());
        QVERIFY(day(last)->isEnabled());
        QVERIFY(!day(last.addDays(1))->isEnabled());
    }

    // Monday opens the week in Russian, Sunday in English; the month is named in the language.
    void weekStartsByLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("firstOfRow");
        QTest::addColumn<QString>("month");
        QTest::newRow("en") << u"en"_s << QDate(2023, 3, 12) << u"March 2023"_s;
        QTest::newRow("ru") << u"ru"_s << QDate(2023, 3, 13) << u"Март 2023"_s;
    }

    void weekStartsByLanguage() {
        QFETCH(QString, language);
        QFETCH(QDate, firstOfRow);
        QFETCH(QString, month);
        m_context->l10n()->setLocale(language);
        std::optional<std::optional<QDate>> answer;
        ask(&answer);
        QCOMPARE(named(u"date_picker_month"_s)->property("text").toString(), month);
        QQuickItem* rowStart = day(firstOfRow);
        QQuickItem* before = day(firstOfRow.addDays(-1));
        QVERIFY(rowStart && before);
        // The day before the row's first sits at the end of the row above.
        QVERIFY(before->mapToScene({0, 0}).x() > rowStart->mapToScene({0, 0}).x());
        QVERIFY(before->mapToScene({0, 0}).y() < rowStart->mapToScene({0, 0}).y());
    }

    // Today is marked whatever the initial day.
    void todayIsMarked() {
        DatePicker picker;
        picker.setup(first, QDate(2023, 4, 2), last, {}, u"en"_s);
        QCOMPARE(picker.todayDayInt(), 20230315);
        QCOMPARE(picker.selectedDayInt(), 20230402);
        QCOMPARE(picker.month(), 4);
    }

    // The editor's start-date field opens this dialog around the start and takes the picked day.
    void editorStartDateOpensTheDialog() {
        QQmlComponent component(m_engine,
                                QUrl(u"qrc:/TopWork/qml/save_habit/ScreenSaveHabit.qml"_s));
        std::unique_ptr<QObject> screen(component.createWithInitialProperties(
            {{u"arguments"_s,
              QVariant::fromValue(SaveHabitArgs::forNew(std::nullopt, std::nullopt, true))},
             {u"width"_s, 480},
             {u"height"_s, 800},
             {u"parent"_s, QVariant::fromValue(m_window->contentItem())}}));
        QVERIFY2(screen, qPrintable(component.errorString()));
        screen->setParent(m_window->contentItem());
        auto* form = screen->property("form").value<SaveHabitForm*>();
        QVERIFY(form && form->isBuilt());
        // Laid out on the first frame: the field has moved below the name.
        QTRY_VERIFY(named(u"start_date"_s) && named(u"start_date"_s)->mapToScene({}).y() >
                                                  named(u"name"_s)->mapToScene({}).y());

        click(named(u"start_date"_s));
        QTRY_VERIFY(dialogItem() && dialogItem()->property("opened").toBool());
        QCOMPARE(named(u"date_picker_selected"_s)->property("text").toString(), u"Wed, Mar 15"_s);
        click(day(QDate(2023, 3, 9)));
        click(named(u"date_picker_ok"_s));
        QTRY_COMPARE(form->start(), QDate(2023, 3, 9));
        QCOMPARE(named(u"start_date"_s)->property("text").toString(), u"9 March 2023"_s);
    }

    void withoutWindowAnswersNone() {
        std::optional<std::optional<QDate>> answer;
        QObject loose;
        TestHooks::selectDate(&loose, first, today, last, {},
                              [&answer](std::optional<QDate> date) { answer = date; });
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<QDate>());
    }
};

QTEST_MAIN(TestDatePicker)

#include "tst_datepicker.moc"
