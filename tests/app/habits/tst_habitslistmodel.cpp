// The habit list model: every change of the state reaches the rows as the smallest set of
// removals, moves, insertions and data changes, never as a reset.
#include "habits/habitslistmodel.h"
#include "habitsfixture.h"
#include "recordinglogger.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

using namespace habitstest;

namespace {

// "1 2a 3": habits 1 and 3 active, 2 archived.
QList<Habit> habitsOf(const QString& words) {
    // Skipping empty parts makes an empty text give an empty list. Otherwise it would yield one
    // empty word, read as a habit with id 0.
    QList<Habit> habits;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool archived = word.endsWith(QLatin1Char('a'));
        // Cuts off the trailing letter before reading the number: "2a" has size 2, so one
        // character is left and gives id 2, archived.
        habits.append(
            habit(QStringView(word).left(word.size() - (archived ? 1 : 0)).toLongLong(), archived));
    }
    return habits;
}

// Turns role numbers into the short names used in the tables, in the order in which the model sent
// them: PrevHabitRole becomes "prevHabit". Each number must be a value of the Role enum.
QString roleNames(const QList<int>& roles) {
    const QMetaEnum meta = QMetaEnum::fromType<HabitsListModel::Role>();
    QStringList names;
    for (int role : roles) {
        QString name = QString::fromLatin1(meta.valueToKey(role));
        name.chop(4); // "Role"
        name[0] = name[0].toLower();
        names.append(name);
    }
    return names.join(QLatin1Char(','));
}

// Writes down what the model tells its views, one line per signal.
struct SignalLog {
    // Lines are in emission order, and the tables compare that order too: a removal before an
    // insertion is not the same as the reverse, since row numbers shift in between.
    QStringList lines;

    // The handlers capture this and have no context object to disconnect them. A log must
    // therefore stay where it was built, and the model must not emit once the log is gone.
    explicit SignalLog(HabitsListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             lines.append(QStringLiteral("insert %1..%2").arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             lines.append(QStringLiteral("remove %1..%2").arg(first).arg(last));
                         });
        // Qt gives the destination as the row before which the moved rows go, counted before the
        // move. Moving the first of four rows to the end therefore reads "move 0..0 -> 4", not 3.
        QObject::connect(
            &model, &QAbstractItemModel::rowsMoved,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                lines.append(
                    QStringLiteral("move %1..%2 -> %3").arg(first).arg(last).arg(destination));
            });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                lines.append(QStringLiteral("data %1..%2 %3")
                                 .arg(from.row())
                                 .arg(to.row())
                                 .arg(roleNames(roles)));
            });
        // Resets and layout changes get lines of their own, so a model that takes such a shortcut
        // fails the comparison instead of going unnoticed.
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [this] { lines.append(QStringLiteral("reset")); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged,
                         [this] { lines.append(QStringLiteral("layout")); });
    }
};

// Runs the little operations of the tables against the state.
struct Driver {
    StateFixture& f;
    HabitsListModel& model;
    // Filled by "remove" and read by "restore": the habit as it was before its removal, with the
    // place that the state reported for it. A "restore" needs an earlier "remove" of the same id
    // in the same driver.
    QHash<qint64, std::pair<Habit, std::optional<qint64>>> removed;

    // The first word picks the operation and the second is usually a habit id. value(1) gives an
    // empty text when there is no second word, so "clear" simply gets id 0 and does not use it.
    void run(const QString& operation) {
        const QStringList words = operation.split(QLatin1Char(' '));
        const QString op = words.at(0);
        const qint64 id = words.value(1).toLongLong();
        if (op == QLatin1String("add")) {
            f.state->addHabit(habit(id));
        } else if (op == QLatin1String("step")) {
            const Habit h = f.find(id);
            f.state->updateHabit(h.onStepClicked(h.todayStep()));
        } else if (op == QLatin1String("archive")) {
            f.state->updateHabit(f.find(id).makeArchived());
        } else if (op == QLatin1String("unarchive")) {
            f.state->updateHabit(f.find(id).makeActive());
        } else if (op == QLatin1String("remove")) {
            // The copy is taken first, because after removeHabit() the state holds the habit only
            // in its deleted form.
            const Habit h = f.find(id);
            const std::optional<TheState::RemovedHabit> place = f.state->removeHabit(id);
            // In a helper a failed QVERIFY leaves only this function. The test is marked as
            // failed, but its caller goes on with the next statement.
            QVERIFY(place);
            removed.insert(id, {h, place->afterId});
        } else if (op == QLatin1String("restore")) {
            const auto [h, place] = removed.value(id);
            f.state->restoreHabit(h, place);
        } else if (op == QLatin1String("reorder")) {
            // These words are positions in the state's full list, archived habits included, and
            // not ids or model rows. With "1 2a 3 4", position 3 is habit 4, which is row 2 of the
            // active list.
            f.state->reorderHabit(words.at(1).toInt(), words.at(2).toInt());
        } else if (op == QLatin1String("expand")) {
            f.state->toggleHabitExpanded(id);
        } else if (op == QLatin1String("clear")) {
            // Goes through the model and not straight to the state, because the model may have
            // rows to drop even when the state has nothing to announce.
            model.clearPrevHabits();
        } else if (op == QLatin1String("reload")) {
            // Another list altogether, as after a restored backup.
            QList<Habit> habits;
            // Ids that the state knows keep their present habit, so such rows can only move.
            // Unknown ids get a new habit and have to show up as insertions.
            for (const QString& word : words.mid(1))
                habits.append(
                    f.state->findHabit(word.toLongLong()).value_or(habit(word.toLongLong())));
            // The storage must hold the new list before the state is told to take it in.
            f.store(habits);
            f.state->onDumpRestored();
        } else {
            // A misspelt operation in a table fails the row instead of passing as a change that
            // emits nothing.
            QFAIL(qPrintable(QStringLiteral("unknown operation ") + operation));
        }
    }
};

QString rowIds(const HabitsListModel& model) {
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row).data(HabitsListModel::HabitIdRole).toString());
    return ids.join(QLatin1Char(' '));
}

} // namespace

class TestHabitsListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Called once for the whole class. Each test then builds its own fixture and model, so there
    // is no init() here.
    void initTestCase() {
        RecordingLogger::install();
        freezeClock();
    }

    // The setup steps run unrecorded and the operation is the one step whose signals are compared.
    // The last column lists the ids in row order after it, with rows that are still shrinking away
    // included.
    void changes_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("habits");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QString>("rows");

        const int active = HabitsListModel::Active;
        const int archived = HabitsListModel::Archived;
        QTest::newRow("a new habit goes to the top")
            << active << "1 2 3 4" << QStringList{} << "add 5" << QStringList{"insert 0..0"}
            << "5 1 2 3 4";
        QTest::newRow("a step click changes its row only")
            << active << "1 2 3 4" << QStringList{} << "step 2" << QStringList{"data 1..1 habit"}
            << "1 2 3 4";
        // Habit 2 was clicked in the setup, so its row still has the version from before the click
        // as the previous one. When habit 3 changes, the clicked version takes that role, and row
        // 1 reports prevHabit alone.
        QTest::newRow("the next change hands the earlier one's habit on as the previous one")
            << active << "1 2 3 4" << QStringList{"step 2"} << "step 3"
            << QStringList{"data 1..1 prevHabit", "data 2..2 habit"} << "1 2 3 4";
        QTest::newRow("a deleted habit keeps its row while it shrinks away")
            << active << "1 2 3 4" << QStringList{} << "remove 2" << QStringList{"data 1..1 habit"}
            << "1 2 3 4";
        QTest::newRow("clearing drops the deleted habit's row")
            << active << "1 2 3 4" << QStringList{"remove 2"} << "clear"
            << QStringList{"remove 1..1"} << "1 3 4";
        // The row never left, so the habit's return is a change of data and not an insertion. Its
        // previous version changes along with it, hence both roles in one signal.
        QTest::newRow("an undone delete before clearing stays in its row")
            << active << "1 2 3 4" << QStringList{"remove 2"} << "restore 2"
            << QStringList{"data 1..1 habit,prevHabit"} << "1 2 3 4";
        QTest::newRow("an undone delete after clearing comes back at its place")
            << active << "1 2 3 4" << QStringList{"remove 2", "clear"} << "restore 2"
            << QStringList{"insert 1..1"} << "1 2 3 4";
        QTest::newRow("an undone delete of the first habit comes back first")
            << active << "1 2 3 4" << QStringList{"remove 1", "clear"} << "restore 1"
            << QStringList{"insert 0..0"} << "1 2 3 4";
        QTest::newRow("an archived habit keeps its row while it shrinks away")
            << active << "1 2 3 4" << QStringList{} << "archive 2" << QStringList{"data 1..1 habit"}
            << "1 2 3 4";
        QTest::newRow("clearing drops an archived habit's row though the state announces nothing")
            << active << "1 2 3 4" << QStringList{"archive 2"} << "clear"
            << QStringList{"remove 1..1"} << "1 3 4";
        // The active rows are 1 and 3. In the state, habit 2 stands between them, so it is
        // inserted at row 1 and not at the end.
        QTest::newRow("an unarchived habit grows in at its place")
            << active << "1 2a 3" << QStringList{} << "unarchive 2" << QStringList{"insert 1..1"}
            << "1 2 3";
        // The archive starts with the single row 2. Habit 1 comes before 2 in the state's order,
        // so it goes in at row 0.
        QTest::newRow("the archive takes in a habit archived now")
            << archived << "1 2a 3" << QStringList{} << "archive 1" << QStringList{"insert 0..0"}
            << "1 2";
        QTest::newRow("the archive lets an unarchived habit shrink away")
            << archived << "1 2a 3a" << QStringList{} << "unarchive 2"
            << QStringList{"data 0..0 habit"} << "2 3";
        QTest::newRow("the archive drops it when cleared")
            << archived << "1 2a 3a" << QStringList{"unarchive 2"} << "clear"
            << QStringList{"remove 0..0"} << "3";
        QTest::newRow("moving the first habit to the end is one move")
            << active << "1 2 3 4" << QStringList{} << "reorder 0 3"
            << QStringList{"move 0..0 -> 4"} << "2 3 4 1";
        QTest::newRow("moving the last habit to the top is one move")
            << active << "1 2 3 4" << QStringList{} << "reorder 3 0"
            << QStringList{"move 3..3 -> 0"} << "4 1 2 3";
        // The state's order becomes 2a 3 4 1. The active list has just three rows, so the
        // destination is 3, although the habit passed three others in the state and only two here.
        QTest::newRow("a move across a habit of the other list")
            << active << "1 2a 3 4" << QStringList{} << "reorder 0 3"
            << QStringList{"move 0..0 -> 3"} << "3 4 1";
        QTest::newRow("a move of a habit of the other list changes nothing here")
            << active << "1 2a 3 4" << QStringList{} << "reorder 1 3" << QStringList{} << "1 3 4";
        QTest::newRow("expanding a card changes its row only")
            << active << "1 2 3 4" << QStringList{} << "expand 3"
            << QStringList{"data 2..2 expanded"} << "1 2 3 4";
        // Row by row: 1 2 3 4 becomes 1 2 4 3, then 1 4 3 2, then 4 3 2 1. Habit 4 stays put and
        // the other three move once each, which is the fewest possible.
        QTest::newRow("a reversed list moves all but one row once")
            << active << "1 2 3 4" << QStringList{} << "reload 4 3 2 1"
            << QStringList{"move 2..2 -> 4", "move 1..1 -> 4", "move 0..0 -> 4"} << "4 3 2 1";
        // Habits 2 to 5 keep their order among themselves, so moving habit 1 past them is enough.
        // Comparing row by row would have found all five out of place.
        QTest::newRow("a rotated list is one move")
            << active << "1 2 3 4 5" << QStringList{} << "reload 2 3 4 5 1"
            << QStringList{"move 0..0 -> 5"} << "2 3 4 5 1";
        // The first move gives 1 5 2 3 4 6, which puts habit 2 at row 2. The second takes it from
        // there to before row 5, giving 1 5 3 4 2 6.
        QTest::newRow("a swap of neighbours far apart")
            << active << "1 2 3 4 5 6" << QStringList{} << "reload 1 5 3 4 2 6"
            << QStringList{"move 4..4 -> 1", "move 2..2 -> 5"} << "1 5 3 4 2 6";
        // The removal comes first, with row numbers of the old list: habit 2 was at row 1. The
        // insertion at row 0 then refers to the shortened list.
        QTest::newRow("one habit gone and another new")
            << active << "1 2 3 4" << QStringList{} << "reload 5 1 3 4"
            << QStringList{"remove 1..1", "insert 0..0"} << "5 1 3 4";
    }
    void changes() {
        QFETCH(int, filter);
        QFETCH(QString, habits);
        QFETCH(QStringList, setup);
        QFETCH(QString, operation);
        QFETCH(QStringList, emitted);
        QFETCH(QString, rows);

        StateFixture f(habitsOf(habits));
        HabitsListModel model;
        model.setFilter(HabitsListModel::Filter(filter));
        model.setState(f.state.get());
        // Checks the model's structure and its signals while it changes, and reports problems as
        // failures of the running test. It is attached before the setup steps, so these are
        // covered too.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        Driver driver{f, model, {}};
        for (const QString& step : setup)
            driver.run(step);

        // Created after the setup, so the log holds the signals of the tested operation and no
        // others.
        SignalLog log(model);
        driver.run(operation);
        QCOMPARE(log.lines, emitted);
        QCOMPARE(rowIds(model), rows);
        // Each row holds the state's habit and its previous version as they are now.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            const qint64 id = index.data(HabitsListModel::HabitIdRole).toLongLong();
            QCOMPARE(index.data(HabitsListModel::HabitRole).value<Habit>(), f.find(id));
            const std::optional<Habit> prev = f.state->getPrevHabit(id);
            const QVariant prevData = index.data(HabitsListModel::PrevHabitRole);
            // A habit with no previous version must give an invalid variant, not a default-made
            // habit that a card could mistake for a real one.
            QCOMPARE(prevData.isValid(), prev.has_value());
            if (prev)
                QCOMPARE(prevData.value<Habit>(), *prev);
        }
    }

    void hasHabits_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("habits");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<bool>("expected");
        const int active = HabitsListModel::Active;
        const int all = HabitsListModel::All;
        QTest::newRow("no habit") << active << "" << QStringList{} << false;
        QTest::newRow("archived habits only") << active << "1a 2a" << QStringList{} << false;
        QTest::newRow("an active habit") << active << "1a 2" << QStringList{} << true;
        // The row is still there at this point, so the answer cannot be taken from the number of
        // rows: a habit that is on its way out does not count.
        QTest::newRow("the only habit deleted, still shrinking")
            << active << "1" << QStringList{"remove 1"} << false;
        QTest::newRow("the only habit archived, still shrinking")
            << active << "1" << QStringList{"archive 1"} << false;
        QTest::newRow("the only habit deleted and back")
            << active << "1" << QStringList{"remove 1", "clear", "restore 1"} << true;
        // The full list (sorting) has every habit as a row, but something to show only while
        // some habit is active.
        QTest::newRow("all: archived habits only") << all << "1a 2a" << QStringList{} << false;
        // One active habit is enough, wherever it stands among archived ones.
        QTest::newRow("all: an active habit among archived ones")
            << all << "1a 2 3a" << QStringList{} << true;
        QTest::newRow("all: the only active habit deleted")
            << all << "1 2a" << QStringList{"remove 1"} << false;
    }
    void hasHabits() {
        QFETCH(int, filter);
        QFETCH(QString, habits);
        QFETCH(QStringList, operations);
        QFETCH(bool, expected);
        StateFixture f(habitsOf(habits));
        HabitsListModel model;
        model.setFilter(HabitsListModel::Filter(filter));
        model.setState(f.state.get());
        Driver driver{f, model, {}};
        for (const QString& step : operations)
            driver.run(step);
        // Read straight after the operations, with no event loop run in between, so the value has
        // to be up to date at once.
        QCOMPARE(model.hasHabits(), expected);
    }

    // A view bound to hasHabits (the archive's empty state) hears of each change of it, also
    // when the filter is set after the state.
    void filterChangeAnnouncesHasHabits() {
        StateFixture f(habitsOf(QStringLiteral("1 2")));
        HabitsListModel model;
        // The state comes first and the filter changes afterwards, the reverse of the other tests
        // that set a filter. The model must then rebuild its rows and its answer from a state it
        // already has.
        model.setState(f.state.get());
        QVERIFY(model.hasHabits());
        QSignalSpy spy(&model, &HabitsListModel::hasHabitsChanged);
        model.setFilter(HabitsListModel::Archived);
        QCOMPARE(model.hasHabits(), false);
        // The answer goes from true to false for the archive and back to true for the full list.
        // The signal is counted after each step, so one that is missing or sent twice shows up.
        QCOMPARE(spy.count(), 1);
        model.setFilter(HabitsListModel::All);
        QCOMPARE(model.hasHabits(), true);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(rowIds(model), QStringLiteral("1 2"));
    }

    void rowsCarryTheCardState() {
        StateFixture f(habitsOf(QStringLiteral("1 2")));
        // Both flags are set before the model gets the state, so they must be read when it is
        // attached and not only picked up from later changes. They sit on different habits, so
        // mixing up the two roles or the two rows would fail.
        f.state->toggleHabitExpanded(2);
        f.state->toggleHabitShowAllDates(1);
        HabitsListModel model;
        model.setState(f.state.get());
        const QHash<int, QByteArray> names = model.roleNames();
        // Delegates reach a role by this name, so renaming it would break them without a compile
        // error.
        QCOMPARE(names.value(HabitsListModel::ExpandedRole), QByteArray("expanded"));
        QCOMPARE(model.index(0).data(HabitsListModel::ExpandedRole).toBool(), false);
        QCOMPARE(model.index(1).data(HabitsListModel::ExpandedRole).toBool(), true);
        QCOMPARE(model.index(0).data(HabitsListModel::ShowAllDatesRole).toBool(), true);
        QCOMPARE(model.index(1).data(HabitsListModel::ShowAllDatesRole).toBool(), false);
    }

    void aRowHandsOutTheStoredReminderIds() {
        // Two habits that differ only in reminder ids are equal, yet an edit must start from the
        // ids the state holds.
        const Habit before = habit(1, false, {}, {HabitReminderDaily(7, Time(8, 0))});
        StateFixture f({before});
        HabitsListModel model;
        model.setState(f.state.get());
        const Habit renumbered = habit(1, false, {}, {HabitReminderDaily(8, Time(8, 0))});
        // The old and the new version compare as equal, so a model that skipped updates on
        // equality would go on handing out reminder id 7. Reading the row must give 8.
        f.state->updateHabit(renumbered);
        QCOMPARE(
            model.index(0).data(HabitsListModel::HabitRole).value<Habit>().reminders().at(0).id(),
            qint64(8));
    }

    void aGoneStateEmptiesTheList() {
        // Held by pointer so that the fixture, and the state with it, can be destroyed while the
        // model is still alive.
        auto f = std::make_unique<StateFixture>(habitsOf(QStringLiteral("1 2")));
        HabitsListModel model;
        model.setState(f->state.get());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model must let go of its rows when the state disappears. The tester attached above
        // watches that the rows are taken out in the proper way.
        f.reset();
        QCOMPARE(model.rowCount(), 0);
    }
};

// As in the controller's tests, no display is needed: a list model works with a plain
// QCoreApplication.
QTEST_GUILESS_MAIN(TestHabitsListModel)
#include "tst_habitslistmodel.moc"
