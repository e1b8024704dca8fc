// Planned habits: where a dropped row goes, the rows of the plans list, and what the section
// does with deletes, undo, edits, new plans and the dialog's text.
#include "../habits/habitsfixture.h"
#include "components/reorderdrop.h"
#include "domain/repo.h"
#include "entity/gradients.h"
#include "habits/habitslistcontroller.h"
#include "plans/futurehabitscontroller.h"
#include "plans/futurehabitslistmodel.h"
#include "recordinglogger.h"
#include "shell/navigation.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace habitstest;

namespace {

// Stands in for the real crash reporter: it keeps the texts in the order they were logged, so
// diagnostics() can check how many there were and what the first and second said.
class CrashReporterRecorder final : public CrashReporter {
public:
    void runApp(const std::function<void()>& body) override { body(); }
    void logError(const QString& text) override { errors.append(text); }
    QStringList errors;
};

// A store holding the plans "Plan <id>" in the order given.
std::shared_ptr<Storage> storeWithPlans(const QList<qint64>& ids) {
    // Plans are written through Repo and not as raw keys, so the tests do not depend on how the
    // stored value is laid out. The order of the ids becomes the order of the list.
    auto storage = std::make_shared<StorageMap>();
    QList<FutureHabit> plans;
    for (qint64 id : ids)
        plans.append(FutureHabit(id, QStringLiteral("Plan %1").arg(id)));
    Repo(storage).saveFutureHabits(plans);
    return storage;
}

// The state over the plans, and the section's controller over the state.
struct PlansFixture {
    // The order of the members matters. The controller is built from f and crashes and holds a
    // bare pointer to f.state, so it must be declared last: that way it is built after them and
    // destroyed before them.
    StateFixture f;
    std::shared_ptr<CrashReporterRecorder> crashes = std::make_shared<CrashReporterRecorder>();
    FutureHabitsController controller;

    explicit PlansFixture(const QList<qint64>& ids, const QList<Habit>& habits = {})
        : f(habits, std::make_shared<NotificationChannelStub>(), storeWithPlans(ids))
        , controller(f.state.get(), f.analytics, std::make_shared<Repo>(f.storage), crashes) {}

    // The plans in list order, a deleted one marked with "x".
    QString plans() const {
        // Puts the order and the deleted marks in one string, so a single comparison checks both.
        // With plans 1 and 2 and only the first deleted it gives "1x 2".
        QStringList words;
        for (const FutureHabit& plan : f.state->futureHabits())
            words.append(QString::number(plan.id()) +
                         (plan.isDeleted() ? QStringLiteral("x") : QString()));
        return words.join(QLatin1Char(' '));
    }

    QStringList actions() const {
        // The words are the value of the first parameter of each "futureHabit" event, in the order
        // logged. Other events do not get in, so an empty list means that nothing was reported
        // about plans.
        QStringList result;
        for (const AnalyticsRecorder::Event& event :
             f.analytics->eventsNamed(QStringLiteral("futureHabit")))
            result.append(event.parameters.value(0).second);
        return result;
    }
};

// Reads the ids through data() and the role, the way a view does, so it shows what the model
// offers and not what the state holds. A deleted plan whose row is still there is listed without a
// mark.
QString rowIds(const FutureHabitsListModel& model) {
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row).data(FutureHabitsListModel::PlanIdRole).toString());
    return ids.join(QLatin1Char(' '));
}

} // namespace

class TestFutureHabits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The recorder is installed once for the whole run and kept, because
        // reorderWithTheFooter() counts the lines it caught.
        m_log = RecordingLogger::install();
        freezeClock();
    }
    // Runs before every test and every data row, so lines logged by one row are not counted in the
    // next.
    void init() { m_log->lines.clear(); }

    // `to` is the index after the move, and `toWithFooter` is the same index held to the last row.
    // A slot past the dragged row moves up by one once that row is taken out: from 0 to slot 3
    // gives 2. A slot before it stays as it is: from 2 to slot 0 gives 0.
    void dropTarget_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("toWithFooter");
        // Slots count the places between rows before the dragged one is taken out.
        QTest::newRow("first to the end") << 0 << 3 << 3 << 2 << 2;
        // The footer adds one more slot below the rows. Slot 4 less the dragged row is 3, which is
        // past the last index of three rows, so the footer version gives 2.
        QTest::newRow("first below the footer") << 0 << 4 << 3 << 3 << 2;
        QTest::newRow("last to the top") << 2 << 0 << 3 << 0 << 0;
        QTest::newRow("middle one down") << 1 << 3 << 3 << 2 << 2;
        QTest::newRow("middle one up") << 1 << 0 << 3 << 0 << 0;
        // The slots just above and just below a row both mean its own place: for row 1, slot 1
        // stays 1, and slot 2 less the row itself is 1 again.
        QTest::newRow("dropped on its own place") << 1 << 1 << 3 << 1 << 1;
        QTest::newRow("dropped just below itself") << 1 << 2 << 3 << 1 << 1;
        // Slot 2 less the dragged row is 1, but a list of one row has only index 0.
        QTest::newRow("only row below the footer") << 0 << 2 << 1 << 1 << 0;
    }
    void dropTarget() {
        QFETCH(int, from);
        QFETCH(int, slot);
        QFETCH(int, count);
        QFETCH(int, to);
        QFETCH(int, toWithFooter);
        // target() is not told the number of rows, so it may answer with an index past the last
        // one. Only targetAboveFooter() can hold the answer to the list.
        QCOMPARE(ReorderDrop::target(from, slot), to);
        QCOMPARE(ReorderDrop::targetAboveFooter(from, slot, count), toWithFooter);
    }

    // The rows follow the state: a deleted plan keeps its row (to shrink away) until the previous
    // versions are cleared; the list is empty once only deleted plans are left.
    void rowsFollowTheState() {
        PlansFixture p({1, 2, 3});
        FutureHabitsListModel model;
        // Checks that the model's signals agree with its contents at each change, and reports a
        // mismatch as a test failure. It is attached before setState() so that the first filling
        // is watched too.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setState(p.f.state.get());
        QCOMPARE(rowIds(model), QStringLiteral("1 2 3"));
        QVERIFY(model.hasPlans());
        // The spies start after the first filling, so the counts below cover only the changes made
        // from here on.
        QSignalSpy hasPlans(&model, &FutureHabitsListModel::hasPlansChanged);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

        // Both numbers are list indexes and the second is the final place: plan 1 goes from 0 to
        // 2. It has to arrive as one row move, which lets a view slide the row instead of building
        // the list again.
        p.f.state->reorderFutureHabit(0, 2);
        QCOMPARE(rowIds(model), QStringLiteral("2 3 1"));
        QCOMPARE(moved.count(), 1);

        // The first two removals leave a plan that is not deleted, so hasPlans stays true. Only
        // the third one turns it, which is why the signal is expected once and not three times.
        for (qint64 id : {1, 2, 3})
            p.f.state->removeFutureHabit(id);
        QCOMPARE(rowIds(model), QStringLiteral("2 3 1"));
        QVERIFY(model.index(0)
                    .data(FutureHabitsListModel::FutureHabitRole)
                    .value<FutureHabit>()
                    .isDeleted());
        QVERIFY(!model.hasPlans());
        QCOMPARE(hasPlans.count(), 1);

        // Now the rows themselves go. hasPlans was already false, so the signal must not come a
        // second time.
        model.clearPrevFutureHabits();
        QCOMPARE(rowIds(model), QString());
        QCOMPARE(hasPlans.count(), 1);
    }

    // Undo puts a deleted plan back where it was, also after the deleted copy has gone.
    void undoRestoresInPlace_data() {
        QTest::addColumn<qint64>("deleted");
        QTest::addColumn<bool>("clearedFirst");
        QTest::addColumn<QString>("after");
        // The first and the last plan are the places where a wrong index shows: a plan added back
        // at either end of the list would be right for one row and wrong for the other.
        QTest::newRow("first") << qint64(1) << false << "1 2 3";
        QTest::newRow("third") << qint64(3) << false << "1 2 3";
        QTest::newRow("first, after it shrank away") << qint64(1) << true << "1 2 3";
        QTest::newRow("third, after it shrank away") << qint64(3) << true << "1 2 3";
    }
    void undoRestoresInPlace() {
        QFETCH(qint64, deleted);
        QFETCH(bool, clearedFirst);
        QFETCH(QString, after);
        PlansFixture p({1, 2, 3});
        QSignalSpy messages(&p.controller, &FutureHabitsController::messageRequested);
        QSignalSpy highlights(&p.controller, &FutureHabitsController::highlightRequested);
        p.controller.remove(deleted);
        QCOMPARE(messages.count(), 1);
        // The arguments of the message are read by place: 0 is the text, 1 the button, 2 the
        // number that undo() takes, and 3 the string that names the undo.
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Planned habit deleted"));
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("Undo"));
        QCOMPARE(messages.at(0).at(3).toString(), QStringLiteral("undo_remove_future_habit"));
        if (clearedFirst)
            p.f.state->clearPrevFutureHabits();
        // If the deleted copy was cleared first, there is no entry left to unmark, so the plan and
        // its place must come from what was kept at the deletion.
        p.controller.undo(messages.at(0).at(2).toInt());
        QCOMPARE(p.plans(), after);
        QCOMPARE(highlights.count(), 1);
        // The highlight carries the id of the restored plan, so the view can point at the row that
        // came back.
        QCOMPARE(highlights.at(0).at(0).toLongLong(), deleted);
        QCOMPARE(p.actions(), (QStringList{"removed", "restored"}));
        // An undo runs once.
        p.controller.undo(messages.at(0).at(2).toInt());
        QCOMPARE(p.actions(), (QStringList{"removed", "restored"}));
    }

    // A later message takes the undo of the earlier one with it.
    void replacedMessageUndoesNothing() {
        PlansFixture p({1, 2});
        QSignalSpy messages(&p.controller, &FutureHabitsController::messageRequested);
        p.controller.remove(1);
        p.controller.remove(2);
        // The number belongs to the first message, which the second has replaced, so nothing comes
        // back: plan 1 stays deleted, and plan 2 is not restored by mistake either.
        p.controller.undo(messages.at(0).at(2).toInt());
        QCOMPARE(p.plans(), QStringLiteral("1x 2x"));
        p.controller.undo(messages.at(1).at(2).toInt());
        QCOMPARE(p.plans(), QStringLiteral("1x 2"));
        // Deleting what is already deleted neither logs nor offers anything.
        p.controller.remove(1);
        QCOMPARE(messages.count(), 2);
    }

    void addAndEdit() {
        PlansFixture p({1});
        QSignalSpy created(&p.controller, &FutureHabitsController::planCreated);
        QSignalSpy highlights(&p.controller, &FutureHabitsController::highlightRequested);
        // The new id must not meet a stored one. Plan 1 exists, so anything up to 1 would be
        // refused here.
        const qint64 id = p.controller.nextPlanId();
        QVERIFY(id > 1);
        // planOf() trims the typed text, and the new plan goes to the top of the list, before plan
        // 1.
        p.controller.add(FutureHabitsController::planOf(id, QStringLiteral("  Read  ")));
        QCOMPARE(p.plans(), QStringLiteral("%1 1").arg(id));
        QCOMPARE(p.f.state->futureHabits().first().name(), QStringLiteral("Read"));
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.at(0).at(0).toLongLong(), id);

        p.controller.update(FutureHabit(1, QStringLiteral("Run")));
        QCOMPARE(p.f.state->findFutureHabit(1)->name(), QStringLiteral("Run"));
        // One highlight for the add and the edit together: the new plan is announced by
        // planCreated instead.
        QCOMPARE(highlights.count(), 1);
        QCOMPARE(p.actions(), (QStringList{"created", "edited"}));
        // A plan made anywhere else (the editor's "plan for later") is announced as well.
        p.f.state->addFutureHabit(FutureHabit(40, QStringLiteral("Swim")));
        // This plan went straight to the state and not through add(), so the signal has to come
        // from the controller watching the state.
        QCOMPARE(created.count(), 2);
        // Plans stored across a restart.
        QCOMPARE(Repo(p.f.storage).getFutureHabits().size(), 3);
    }

    // The slots count the footer as in dropTarget(). "Below the footer" is slot 4, which becomes
    // index 2, so plan 1 ends up last. The stale drag names row 5 of a list of three, as when the
    // list shrank during the drag.
    void reorderWithTheFooter_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("below the footer goes last")
            << 0 << 4 << "2 3 1" << QStringList{"reordered"};
        QTest::newRow("last to the top") << 2 << 0 << "3 1 2" << QStringList{"reordered"};
        QTest::newRow("in place") << 1 << 1 << "1 2 3" << QStringList{};
        QTest::newRow("stale drag") << 5 << 0 << "1 2 3" << QStringList{};
    }
    void reorderWithTheFooter() {
        QFETCH(int, from);
        QFETCH(int, slot);
        QFETCH(QString, after);
        QFETCH(QStringList, actions);
        PlansFixture p({1, 2, 3});
        // Building the fixture may log lines of its own, so the log is emptied again just before
        // the drop.
        m_log->lines.clear();
        p.controller.reorder(from, slot);
        QCOMPARE(p.plans(), after);
        QCOMPARE(p.actions(), actions);
        // A drop that could not apply says so in the log.
        const bool refused = from >= 3;
        // A drop in place changes nothing either, but it is a valid drop and must not be logged as
        // refused.
        QCOMPARE(m_log->lines.filter(QStringLiteral("refused")).size(), refused ? 1 : 0);
    }

    // `kept` is what the dialog's field holds after fitting, and `canSave` is judged on that.
    // Blanks stay in the field as typed, yet they are not a name, so they cannot be saved.
    void dialogText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("blanks") << "   "
                                << "   " << false;
        QTest::newRow("a name") << "Read"
                                << "Read" << true;
        // A line break turns into one space, and "\r\n" counts as one break, not two. The space at
        // the end stays in the field and is trimmed only when the plan is made.
        QTest::newRow("line breaks") << "Read\nbooks\r\n"
                                     << "Read books " << true;
        // The limit is 128 UTF-16 units. The emoji in the last row takes two, so 127 letters and
        // the emoji make 129; a plain cut at 128 would leave the first half of the pair.
        QTest::newRow("128 characters")
            << QString(128, QLatin1Char('a')) << QString(128, QLatin1Char('a')) << true;
        QTest::newRow("the 129th refused")
            << QString(129, QLatin1Char('a')) << QString(128, QLatin1Char('a')) << true;
        // An emoji after 127 letters does not fit whole, and half of it is not kept.
        QTest::newRow("no half character")
            << QString(127, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80")
            << QString(127, QLatin1Char('a')) << true;
    }
    void dialogText() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, canSave);
        const QString fitted = FutureHabitsController::fitName(typed);
        QCOMPARE(fitted, kept);
        QCOMPARE(FutureHabitsController::canSave(fitted), canSave);
        // planOf() is given the raw text and not the fitted one, so it has to do the same fitting
        // itself before it trims. For the row with line breaks both ways lead to "Read books".
        if (canSave)
            QCOMPARE(FutureHabitsController::planOf(7, typed), FutureHabit(7, fitted.trimmed()));
    }

    void colourById() {
        // Colours repeat with the length of the list, so an id and the same id plus that length
        // share one, and id 0 takes the first.
        const qint64 count = qint64(RAINBOW.size());
        QCOMPARE(FutureHabitsController::colorOf(3), FutureHabitsController::colorOf(3 + count));
        QVERIFY(FutureHabitsController::colorOf(3) != FutureHabitsController::colorOf(4));
        QCOMPARE(FutureHabitsController::colorOf(0), QColor::fromRgba(RAINBOW[0]));
        // A negative id from a damaged store still gets a colour of the list.
        QCOMPARE(FutureHabitsController::colorOf(-1), QColor::fromRgba(RAINBOW[count - 1]));
    }

    // 27 up to 63 characters, 24 from 64 to 127, 22 from 128 on.
    void nameSize_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<qreal>("size");
        // Each border is tried from both sides, 63 and 64 and then 127 and 128, so a wrong
        // comparison at either shows up.
        QTest::newRow("1") << 1 << qreal(27);
        QTest::newRow("32") << 32 << qreal(27);
        QTest::newRow("63") << 63 << qreal(27);
        QTest::newRow("64") << 64 << qreal(24);
        QTest::newRow("127") << 127 << qreal(24);
        QTest::newRow("128") << 128 << qreal(22);
        // A stored name may be longer than the dialog lets one type.
        QTest::newRow("4096") << 4096 << qreal(22);
    }
    void nameSize() {
        QFETCH(int, length);
        QFETCH(qreal, size);
        QCOMPARE(FutureHabitsController::nameSize(QString(length, QLatin1Char('a'))), size);
    }

    void diagnostics() {
        PlansFixture p({});
        p.controller.checkDiagnostics(QStringLiteral("Read"));
        QVERIFY(p.crashes->errors.isEmpty());
        p.controller.checkDiagnostics(FutureHabitsController::testErrorPhrase());
        QCOMPARE(p.crashes->errors.size(), 1);
        QVERIFY(p.crashes->errors.at(0).contains(QStringLiteral("Test error")));
        p.controller.checkDiagnostics(FutureHabitsController::nonFatalErrorPhrase());
        // value(1) gives an empty string if the second error is missing, so the comparison fails
        // with a message instead of reading past the list.
        QCOMPARE(p.crashes->errors.value(1), FutureHabitsController::nonFatalErrorPhrase());
    }

    // The sorting list counts every stored habit; archived ones keep their places.
    void sortHabits_data() {
        // An operation is a word and two numbers: "drag" takes an index in the full list and a
        // slot, "move" takes a habit id and a step of 1 or -1. So "drag 0 5" moves the first habit
        // to index 4.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("events");
        // Habits 1, 3 and 5 active; 2 and 4 archived.
        QTest::newRow("first active dragged to the end") << "drag 0 5"
                                                         << "2 3 4 5 1" << 1;
        QTest::newRow("last to the top") << "drag 4 0"
                                         << "5 1 2 3 4" << 1;
        QTest::newRow("dropped in place") << "drag 2 3"
                                          << "1 2 3 4 5" << 0;
        // A key step goes by active habits. Habit 1 passes the archived 2 and lands just after 3,
        // the next active one. Stopping after 2 would look like no move at all where archived
        // habits are not shown.
        QTest::newRow("key down past an archived one") << "move 1 1"
                                                       << "2 3 1 4 5" << 1;
        QTest::newRow("key up past an archived one") << "move 5 -1"
                                                     << "1 2 5 3 4" << 1;
        QTest::newRow("key up at the top") << "move 1 -1"
                                           << "1 2 3 4 5" << 0;
        QTest::newRow("key down at the bottom") << "move 5 1"
                                                << "1 2 3 4 5" << 0;
        QTest::newRow("an unknown habit") << "move 9 1"
                                          << "1 2 3 4 5" << 0;
    }
    void sortHabits() {
        QFETCH(QString, operation);
        QFETCH(QString, after);
        QFETCH(int, events);
        StateFixture f({habit(1), habit(2, true), habit(3), habit(4, true), habit(5)});
        HabitsListController controller(f.state.get(), f.analytics);
        // The same words mean different things: for a drag the first number is an index, for a
        // move it is an id, and ids here are one more than the starting index.
        const QStringList words = operation.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("drag"))
            controller.reorder(words.at(1).toInt(), words.at(2).toInt());
        else
            controller.moveHabit(words.at(1).toLongLong(), words.at(2).toInt());
        QStringList ids;
        for (const Habit& h : f.state->habitsToShow())
            ids.append(QString::number(h.id()));
        QCOMPARE(ids.join(QLatin1Char(' ')), after);
        // Makes a list of `events` equal words. For 0 it is empty, so an operation that changes
        // nothing must not report anything.
        QCOMPARE(f.habitActions(), QStringList(events, QStringLiteral("reordered")));
    }

private:
    std::shared_ptr<RecordingLogger> m_log;
};

// No window is opened here, so an application object without a GUI is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(TestFutureHabits)
#include "tst_futurehabits.moc"
