// Ordered snapshot lists with soft deletion, and the small bounded cache.
#include "domain/itemslist.h"
#include "domain/lrucache.h"
#include "recordinglogger.h"

#include <QTest>

namespace {

// Element type for the list under test. makeDeleted returns a flagged copy with the same id and
// name, so a removed item can still be looked up by id. The defaulted comparison covers id, name
// and flag, and the snapshot check in changes() depends on it.
struct Item {
    qint64 m_id = 0;
    QString name;
    bool deleted = false;
    qint64 id() const { return m_id; }
    bool isDeleted() const { return deleted; }
    Item makeDeleted() const { return Item{m_id, name, true}; }
    friend bool operator==(const Item&, const Item&) = default;
};

// Names follow the id: 1 gives A, 4 gives D. Ids outside 1 to 26 fall outside the capital letters
// and would make the expected strings unreadable.
Item item(qint64 id) { return Item{id, QString(QChar(char16_t(u'A' + id - 1)))}; }

// Folds order and deletion into one string: upper case is a live item, lower case a deleted one,
// so "AbC" is three items with the middle one deleted.
QString names(const QList<Item>& items) {
    QString result;
    for (const Item& i : items)
        result += i.deleted ? i.name.toLower() : i.name;
    return result;
}

// A list of A, B, C that records every snapshot it announces.
struct Fixture {
    // Declared before the list, whose callback appends to it through the captured this: members
    // are built in this order and destroyed in reverse, so the callback never meets a dead
    // container.
    QList<QList<Item>> announced;
    ItemsList<Item> list{[this](const QList<Item>& items) { announced.append(items); }};
    Fixture() { list.resetItems({item(1), item(2), item(3)}); }
};

} // namespace

class TestItemsList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { RecordingLogger::install(); }

    void resetDoesNotAnnounce() {
        Fixture f;
        QVERIFY(f.announced.isEmpty());
        QCOMPARE(names(f.list.items()), QStringLiteral("ABC"));
        QCOMPARE(names(f.list.prevItems()), QStringLiteral("ABC"));
    }

    void changes_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("add goes to the top") << "add 4" << "DABC";
        QTest::newRow("update in place") << "update 2" << "ABC";
        // No item has id 9, so the contents stay ABC, yet changes() still expects one announcement
        // and a shifted snapshot for this row.
        QTest::newRow("update of an unknown id") << "update 9" << "ABC";
        // The target index counts in the list after the item was taken out: without A the list is
        // BC, and position 2 is its end, giving BCA.
        QTest::newRow("reorder 0 to 2") << "reorder 0 2" << "BCA";
        QTest::newRow("reorder 2 to 0") << "reorder 2 0" << "CAB";
        QTest::newRow("remove keeps a deleted copy") << "remove 2" << "AbC";
    }
    void changes() {
        QFETCH(QString, operation);
        QFETCH(QString, expected);
        Fixture f;
        const QStringList parts = operation.split(QLatin1Char(' '));
        const QString op = parts.at(0);
        if (op == QLatin1String("add"))
            f.list.addItem(item(parts.at(1).toInt()));
        else if (op == QLatin1String("update"))
            f.list.updateItem(Item{parts.at(1).toInt(), QStringLiteral("B")});
        else if (op == QLatin1String("reorder"))
            f.list.reorderItem(parts.at(1).toInt(), parts.at(2).toInt());
        else if (op == QLatin1String("remove"))
            f.list.removeItem(parts.at(1).toInt());
        QCOMPARE(names(f.list.items()), expected);
        // Every change moves the old snapshot aside and announces the new one once.
        QCOMPARE(names(f.list.prevItems()), QStringLiteral("ABC"));
        QCOMPARE(f.announced.size(), 1);
        QCOMPARE(f.announced.constFirst(), f.list.items());
    }

    // Positions come from the screen and may be stale: outside the list they change nothing.
    void reorderOutsideTheListIsRefused_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("from past the end") << 3 << 0;
        QTest::newRow("from negative") << -1 << 0;
        QTest::newRow("to past the shortened list") << 0 << 3;
        QTest::newRow("to negative") << 2 << -1;
        // The smallest int is written as a subtraction because 2147483648 does not fit an int.
        // With both extremes, a range check that does arithmetic on the positions could overflow.
        QTest::newRow("both huge") << 2147483647 << -2147483647 - 1;
    }
    void reorderOutsideTheListIsRefused() {
        QFETCH(int, from);
        QFETCH(int, to);
        auto log = RecordingLogger::install();
        Fixture f;
        f.list.reorderItem(from, to);
        QCOMPARE(names(f.list.items()), QStringLiteral("ABC"));
        QVERIFY(f.announced.isEmpty());
        QCOMPARE(log->lines.size(), 1);
        QVERIFY(log->lines.constFirst().startsWith(QLatin1String("ItemsList.reorderItem refused")));
    }

    // Should two records still share an id, an update changes the one findItem answers and
    // leaves the other as it is, rather than making it a second copy of the first.
    void updateChangesOnlyTheFirstOfAnId() {
        Fixture f;
        f.list.resetItems({item(1), Item{1, QStringLiteral("X")}, item(3)});
        f.list.updateItem(Item{1, QStringLiteral("B")});
        QCOMPARE(names(f.list.items()), QStringLiteral("BXC"));
        QCOMPARE(f.list.findItem(1)->name, QStringLiteral("B"));
        QCOMPARE(f.announced.size(), 1);
    }

    // An empty answer has two meanings: item 1 had nothing before it, and id 42 was not in the
    // list. The announcement count tells them apart, because an unknown id announces nothing.
    void removeAnswersThePredecessor() {
        Fixture f;
        QCOMPARE(f.list.removeItem(1), std::nullopt);
        QCOMPARE(f.list.removeItem(3), std::optional<qint64>(2));
        QCOMPARE(f.list.removeItem(42), std::nullopt);
        QCOMPARE(f.announced.size(), 2); // the unknown id changed nothing
        const auto found = f.list.findItem(3);
        QVERIFY(found && found->deleted);
        QCOMPARE(f.list.items().size(), 3);
    }

    void restore_data() {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("predecessorGone");
        QTest::addColumn<QString>("expected");
        QTest::newRow("deleted copy still there") << false << false << "ABC";
        QTest::newRow("after clearing, after the predecessor") << true << false << "ABC";
        // Item 3 was removed with 2 as its predecessor; then 2 goes as well and the clearing
        // leaves only A. With no item 2 to follow, C is put first.
        QTest::newRow("predecessor gone too: at the top") << true << true << "CA";
    }
    void restore() {
        QFETCH(bool, cleared);
        QFETCH(bool, predecessorGone);
        QFETCH(QString, expected);
        Fixture f;
        // Copied before the removal; afterwards findItem would answer the copy flagged as deleted.
        const Item removed = *f.list.findItem(3);
        const auto afterId = f.list.removeItem(3);
        if (predecessorGone)
            f.list.removeItem(2);
        if (cleared)
            f.list.clearPrevItems();
        f.list.restoreItem(removed, afterId);
        QCOMPARE(names(f.list.items()), expected);
    }

    // The first clear finds no deleted item and stays silent. The two announcements are the
    // removal and the second clear. The previous snapshot then still holds the deleted B, which is
    // why getPrevItem finds it and findItem does not.
    void clearPrevItemsAnnouncesOnlyRealChanges() {
        Fixture f;
        f.list.clearPrevItems();
        QVERIFY(f.announced.isEmpty());

        f.list.removeItem(2);
        f.list.clearPrevItems();
        QCOMPARE(f.announced.size(), 2);
        QCOMPARE(names(f.list.items()), QStringLiteral("AC"));
        QCOMPARE(names(f.list.prevItems()), QStringLiteral("AbC"));
        QVERIFY(!f.list.findItem(2));
        QVERIFY(f.list.getPrevItem(2)->deleted);
    }

    void callbackErrors() {
        // resetItems does not call the callback, so the list can be filled before the first
        // operation that makes it throw.
        ItemsList<Item> list([](const QList<Item>&) { throw std::runtime_error("save failed"); });
        list.resetItems({item(1)});
        // Operations nobody waits for swallow it; the list still changed.
        list.addItem(item(2));
        QCOMPARE(names(list.items()), QStringLiteral("BA"));
        // updateItem reports it to its caller.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, list.updateItem(item(1)));
    }

    // Ten entries fit. Inserting key 11 pushes out key 1, and asking for key 1 again builds a
    // twelfth value and pushes out key 2, although 2 was read just before.
    void lruKeepsTheLastTenInserted() {
        int made = 0;
        LruCache<int, QString> cache([&](const int& key) {
            ++made;
            return QString::number(key);
        });
        for (int key = 1; key <= 11; ++key)
            QCOMPARE(cache.getOrAdd(key), QString::number(key));
        QCOMPARE(cache.size(), 10);
        QVERIFY(!cache.contains(1));
        QVERIFY(cache.contains(2));
        // A hit does not refresh the key: 2 is still the oldest and goes next.
        cache.getOrAdd(2);
        QCOMPARE(made, 11);
        cache.getOrAdd(1);
        QCOMPARE(made, 12);
        QVERIFY(!cache.contains(2));
    }
};

QTEST_GUILESS_MAIN(TestItemsList)
#include "tst_itemslist.moc"
