// Wide windows: how many columns of cards a list's width holds, and the grouping of a list's rows
// into rows of cards that follows the list without ever resetting.
#include "components/groupedrowsmodel.h"
#include "components/widelayout.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

// Checks the two halves of the wide layout: the arithmetic of WideLayout, which turns a width into
// columns and card widths, and GroupedRowsModel, which presents the rows of a flat source model as
// groups of up to that many entries. The model tests change a QStandardItemModel and compare the
// groups as short strings made by names, such as "a,b". Signal spies check that a change arrives
// as small insertions, removals and data changes, since a view would lose its state on a reset.
class TestWideLayout : public QObject {
    Q_OBJECT

private:
    // Turns each group into one string, its entries joined by commas, so that a whole grouping
    // compares as a list: five items in two columns give "a,b", "c,d" and "e".
    static QStringList names(const GroupedRowsModel& model) {
        QStringList groups;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList entries;
            const QVariantList list =
                model.data(model.index(row), GroupedRowsModel::EntriesRole).toList();
            for (const QVariant& entry : list)
                entries.append(entry.toMap().value(QStringLiteral("display")).toString());
            groups.append(entries.join(QLatin1Char(',')));
        }
        return groups;
    }

    static void fill(QStandardItemModel& source, const QStringList& items) {
        // The source model takes ownership of the items it is given, so nothing here deletes them.
        for (const QString& item : items)
            source.appendRow(new QStandardItem(item));
    }

private slots:
    // The window's width less the rail is the list's; the readable card is 360 to 600 wide.
    void columns_data() {
        QTest::addColumn<qreal>("windowWidth");
        QTest::addColumn<bool>("rail");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone") << 360.0 << false << 1;
        QTest::newRow("narrow window") << 599.0 << false << 1;
        QTest::newRow("800") << 800.0 << true << 1;
        QTest::newRow("laptop 1366") << 1366.0 << true << 3;
        QTest::newRow("1400") << 1400.0 << true << 3;
        // The count stays at three from 1366 to 1920, so added width does not at once become
        // another column.
        QTest::newRow("full HD") << 1920.0 << true << 3;
        QTest::newRow("4K at scale 1") << 3840.0 << true << 7;
    }
    void columns() {
        QFETCH(qreal, windowWidth);
        QFETCH(bool, rail);
        QFETCH(int, columns);
        QCOMPARE(WideLayout::rail(windowWidth), rail);
        const qreal listWidth = windowWidth - (rail ? WideLayout::kRailWidth : 0);
        QCOMPARE(WideLayout::columns(listWidth), columns);
        const qreal card = WideLayout::columnWidth(listWidth, columns);
        QVERIFY2(card <= WideLayout::kMaxColumnWidth, qPrintable(QString::number(card)));
        // The lower bound counts only where the list is split: a lone column has to make do with
        // the list it gets, however narrow.
        if (columns > 1)
            QVERIFY2(card >= WideLayout::kMinColumnWidth, qPrintable(QString::number(card)));
        // The cards and their gaps fit the list.
        const qreal used = WideLayout::firstColumnX(listWidth, columns) + columns * card +
                           (columns - 1) * (columns > 1 ? WideLayout::kGap : 0);
        QVERIFY(used <= listWidth + 0.01);
    }

    void columnsOfNonsense_data() {
        QTest::addColumn<qreal>("width");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -50.0;
        // NaN makes every ordered comparison false, so a plain test for a width of 0 or less would
        // let it through.
        QTest::newRow("nan") << qQNaN();
        QTest::newRow("infinite") << qInf();
    }
    // Whatever the width, there is at least one column, so a caller can divide by the count; the
    // card's width is 0 instead of a negative, infinite or NaN value.
    void columnsOfNonsense() {
        QFETCH(qreal, width);
        QCOMPARE(WideLayout::columns(width), 1);
        QCOMPARE(WideLayout::columnWidth(width, 1), 0.0);
    }

    // Every change of the list reaches the groups as rows added or removed at the end and the
    // groups after the change changed; the groups before it are left alone.
    void groupsFollowTheList() {
        QStandardItemModel source;
        fill(source, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("e")});
        GroupedRowsModel model;
        // Watches the model through all the steps below and reports as a test failure any signal
        // or row count that breaks the rules of Qt's item models.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumns(2);
        model.setSource(&source);
        QCOMPARE(names(model), QStringList({"a,b", "c,d", "e"}));

        // The spies start after the first grouping, so the signals of setColumns and setSource are
        // not counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // Five items become six, which still fill three groups: no row is added, but each entry
        // moves on by one place, so a single change covers groups 0 to 2.
        source.insertRow(0, new QStandardItem(QStringLiteral("z")));
        QCOMPARE(names(model), QStringList({"z,a", "b,c", "d,e"}));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);

        changed.clear();
        // The seventh item starts a fourth group. The three full groups before it keep their
        // entries and must not be reported as changed.
        source.appendRow(new QStandardItem(QStringLiteral("f")));
        QCOMPARE(names(model), QStringList({"z,a", "b,c", "d,e", "f"}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 0);

        changed.clear();
        // Source row 3 lies in group 3 / 2 = 1, and only that group may be reported.
        source.item(3)->setText(QStringLiteral("C"));
        QCOMPARE(names(model), QStringList({"z,a", "b,C", "d,e", "f"}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);

        changed.clear();
        // Rows 4 to 6 are d, e and f. Four items remain, so groups 2 and 3 go in one removal.
        source.removeRows(4, 3);
        QCOMPARE(names(model), QStringList({"z,a", "b,C"}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(resets.count(), 0);

        // takeRow runs first, so the source has three rows for a moment before "C" comes back at
        // the front. The move reaches the model as a removal and an insertion.
        source.insertRow(0, source.takeRow(3));
        QCOMPARE(names(model), QStringList({"C,z", "a,b"}));
        QCOMPARE(groupOf(model, 3), 1);
        QCOMPARE(resets.count(), 0);

        // Comes last because clear() resets the source itself; the count of resets is not checked
        // after it.
        source.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void columnsRegroup() {
        QStandardItemModel source;
        fill(source, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        GroupedRowsModel model;
        model.setSource(&source);
        QCOMPARE(names(model), QStringList({"a", "b", "c"}));
        model.setColumns(3);
        QCOMPARE(names(model), QStringList({"a,b,c"}));
        // A count below 1 is taken as 1, as a group has to hold at least one entry.
        model.setColumns(0);
        QCOMPARE(model.columns(), 1);
        QCOMPARE(model.groupOf(-1), -1);
    }

    // A source that goes first leaves an empty model, not a dangling one.
    void sourceGoes() {
        GroupedRowsModel model;
        {
            QStandardItemModel source;
            fill(source, {QStringLiteral("a")});
            model.setSource(&source);
            QCOMPARE(model.rowCount(), 1);
        }
        QCOMPARE(model.rowCount(), 0);
        // index(0) of an empty model is an invalid index, and data has to answer it with an
        // invalid value.
        QVERIFY(!model.data(model.index(0), GroupedRowsModel::EntriesRole).isValid());
    }

private:
    static int groupOf(const GroupedRowsModel& model, int row) { return model.groupOf(row); }
};

QTEST_MAIN(TestWideLayout)
#include "tst_widelayout.moc"
