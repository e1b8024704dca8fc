// The small value helpers: listings, percentages, text, clamping and collection helpers.
#include "l10n/applocalizations.h"
#include "utils/comparablex.h"
#include "utils/listx.h"
#include "utils/stringx.h"
#include "utils/valueutils.h"

#include <QSet>
#include <QTest>
#include <set>

// Checks small stateless helpers for text, numbers, lists and sets, mainly at their edges: empty
// input, indexes out of range, overflow and characters outside the basic plane. Most tests call a
// helper and compare the result with a literal, and the table-driven ones take input and
// expectation from a matching data slot. The metatype declarations let optionals travel through
// those tables as columns. The one piece of global state touched is Qt's default locale, which its
// test puts back before it compares anything.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestValueUtils : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rule behind the rows: commas separate the items except the last two, which are joined by
    // the word alone. The word is passed in, so the same code serves "and", "or" and other
    // languages.
    void listing_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList() << "and"
                              << "";
        QTest::newRow("one") << QStringList{"a"} << "and"
                             << "a";
        QTest::newRow("two have no comma") << QStringList{"a", "b"} << "and"
                                           << "a and b";
        QTest::newRow("three") << QStringList{"a", "b", "c"} << "and"
                               << "a, b and c";
        QTest::newRow("four") << QStringList{"a", "b", "c", "d"} << "or"
                              << "a, b, c or d";
        QTest::newRow("Russian") << QStringList{"a", "b", "c"} << "и"
                                 << "a, b и c";
    }

    void listing() {
        QFETCH(QStringList, items);
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(makeListing(items, word), expected);
    }

    // Joins real translated day names instead of letters. Days 1, 3 and 5 are Monday, Wednesday
    // and Friday.
    void listingOfWeekdays() {
        using AppLocalizationsX::onDayOfWeekName;
        // Pointers are used because an initializer list cannot hold references.
        for (const AppLocalizations* l10n : {&AppLocalizations::en(), &AppLocalizations::ru()}) {
            const QStringList days{onDayOfWeekName(*l10n, 1), onDayOfWeekName(*l10n, 3),
                                   onDayOfWeekName(*l10n, 5)};
            // The Russian names are expected in the dative plural, the form that fits a phrase
            // about repeating on those days, and not in the nominative of a calendar heading.
            const QString expected = l10n->isRussian()
                                         ? QStringLiteral("понедельникам, средам и пятницам")
                                         : QStringLiteral("Mondays, Wednesdays and Fridays");
            QCOMPARE(makeListing(days, l10n->and_()), expected);
        }
        QCOMPARE(makeListing({"Mondays", "Fridays"}, AppLocalizations::en().and_()),
                 QStringLiteral("Mondays and Fridays"));
    }

    void percents_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // Exactly 1.0 is the one row without a decimal place.
        QTest::newRow("done") << 1.0 << "100 %";
        QTest::newRow("half") << 0.5 << "50.0 %";
        QTest::newRow("nothing") << 0.0 << "0.0 %";
        QTest::newRow("truncated, not rounded") << 0.12345 << "12.3 %";
        // Rounding 99.99 to one decimal would give 100.0 and show unfinished progress as complete;
        // cutting it off gives 99.9.
        QTest::newRow("almost done stays below 100") << 0.9999 << "99.9 %";
        // 66.666... would round to 66.7, so this row fails if truncation is replaced by rounding.
        QTest::newRow("two thirds") << 2.0 / 3.0 << "66.6 %";
        QTest::newRow("a tenth") << 0.1 << "10.0 %";
    }

    void percents() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(progressToPercents(value), expected);
    }

    void percentsIgnoreTheLocale() {
        // A default-constructed QLocale is a copy of the current default, which makes it the value
        // to restore later.
        const QLocale previous;
        // Russian writes a decimal comma, so a locale-aware conversion would give "50,0 %" here.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const QString text = progressToPercents(0.5);
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the Russian default to the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(text, QStringLiteral("50.0 %"));
    }

    void grey() {
        QCOMPARE(greyColor(false), 0xFF505050u);
        QCOMPARE(greyColor(true), 0xFFA0A0A0u);
    }

    // Blanks, tabs and line breaks go from both ends while inner blanks stay. If nothing is left
    // the result is an empty optional, so callers need not test for an empty string as well.
    void trimToNull_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("padded") << " \t a b \n" << std::optional<QString>("a b");
        QTest::newRow("blank") << "   " << std::optional<QString>();
        QTest::newRow("empty") << "" << std::optional<QString>();
    }

    void trimToNull() {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(StringX::trimToNull(text), expected);
    }

    void take() {
        QCOMPARE(StringX::take("habit", 3), QStringLiteral("hab"));
        // A count beyond the length gives the whole text, and a count of zero or less gives an
        // empty one, so callers do not have to clamp it first.
        QCOMPARE(StringX::take("ab", 5), QStringLiteral("ab"));
        QCOMPARE(StringX::take("ab", 0), QString());
        QCOMPARE(StringX::take("ab", -1), QString());
    }

    // Accepts an optional single sign, surrounding blanks and a 0x prefix, and rejects the whole
    // text if anything else is in it; there is no partial result such as 12 for "12a".
    void parseIntOrNull_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("expected");
        const auto none = std::optional<qint64>();
        QTest::newRow("plain") << "42" << std::optional<qint64>(42);
        QTest::newRow("padded negative") << " -7 " << std::optional<qint64>(-7);
        QTest::newRow("plus") << "+3" << std::optional<qint64>(3);
        QTest::newRow("hex") << "0x1F" << std::optional<qint64>(31);
        // A leading zero does not switch to octal, which would make this 8.
        QTest::newRow("leading zero is decimal") << "010" << std::optional<qint64>(10);
        QTest::newRow("largest") << "9223372036854775807"
                                 << std::optional<qint64>(std::numeric_limits<qint64>::max());
        // Its magnitude is one more than the largest qint64, so a parser that reads the digits
        // first and negates afterwards would overflow on this value.
        QTest::newRow("smallest") << "-9223372036854775808"
                                  << std::optional<qint64>(std::numeric_limits<qint64>::min());
        // One above the largest value must be refused and not wrap round to a negative number.
        QTest::newRow("overflow") << "9223372036854775808" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("sign only") << "-" << none;
        QTest::newRow("two signs") << "--1" << none;
        QTest::newRow("inner blank") << "1 2" << none;
        QTest::newRow("trailing letter") << "12a" << none;
        QTest::newRow("decimal point") << "1.0" << none;
        // This is a digit in Unicode, but only ASCII digits count as a number here.
        QTest::newRow("non-ASCII digit") << "٣" << none;
    }

    void parseIntOrNull() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(StringX::parseIntOrNull(text), expected);
    }

    void capitalFirst_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("word") << "habit"
                              << "Habit";
        QTest::newRow("only the first") << "read a book"
                                        << "Read a book";
        QTest::newRow("Cyrillic") << "привычка"
                                  << "Привычка";
        // An emoji has no upper case, so the text stays as it is, and the letter after it is not
        // capitalised in its place.
        QTest::newRow("emoji first") << "😊 smile"
                                     << "😊 smile";
        // The letter takes two UTF-16 units. Changing the case of the first QChar alone would do
        // nothing, so the helper has to treat the surrogate pair as one character.
        QTest::newRow("non-BMP letter") << "𐐨x"
                                        << "𐐀x";
    }

    void capitalFirst() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringX::capitalFirst(text), expected);
    }

    // Both bounds belong to the range: 1 and 3 are inside 1 to 3, while 0 and 4 are moved to the
    // nearest bound.
    void clamping() {
        using namespace ComparableX;
        QCOMPARE(coerceIn(5, 1, 3), 3);
        QCOMPARE(coerceIn(0, 1, 3), 1);
        QCOMPARE(coerceIn(2, 1, 3), 2);
        QCOMPARE(coerceAtLeast(0, 1), 1);
        QCOMPARE(coerceAtLeast(4, 1), 4);
        QCOMPARE(coerceAtMost(4, 3), 3);
        QCOMPARE(coerceAtMost(2, 3), 2);
        QVERIFY(inside(1, 1, 3));
        QVERIFY(inside(3, 1, 3));
        QVERIFY(!inside(0, 1, 3));
        QVERIFY(!inside(4, 1, 3));
        // The helpers need only an ordering, so they work for strings as well: "b" sorts before
        // "c" and is raised to it.
        QCOMPARE(coerceIn(QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")),
                 QStringLiteral("c"));
    }

    void getOrNull() {
        const QStringList list{"a", "b"};
        QCOMPARE(ListX::getOrNull(list, 0), std::optional<QString>("a"));
        QCOMPARE(ListX::getOrNull(list, 1), std::optional<QString>("b"));
        // The index equal to the size is the first one past the end; like -1 it gives an empty
        // optional instead of the assertion or undefined behaviour of plain indexing.
        QCOMPARE(ListX::getOrNull(list, 2), std::nullopt);
        QCOMPARE(ListX::getOrNull(list, -1), std::nullopt);
        QCOMPARE(ListX::getOrNull(QStringList(), 0), std::nullopt);
    }

    void findOrNull() {
        const QList<int> list{1, 4, 6, 9};
        // 4 and 6 are both even, so the result also shows that the search returns the first match.
        QCOMPARE(ListX::findOrNull(list, [](int x) { return x % 2 == 0; }), 4);
        QCOMPARE(ListX::findOrNull(list, [](int x) { return x > 9; }), std::nullopt);
    }

    void getRandomOnEmptyList() {
        try {
            ListX::getRandom(QList<int>());
            // Reached only if getRandom returns. An exception of another type is not caught below
            // and fails the test too.
            QFAIL("an empty list gave an element");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("List is empty!"));
        }
    }

    // Membership of each draw shows that no index leaves the list, and the set of seen values
    // shows that neither the first nor the last element is left out.
    void getRandomReachesEveryElement() {
        const QList<int> list{1, 2, 3};
        QSet<int> seen;
        // A miss after 300 fair draws has a chance of about 1e-52.
        for (int i = 0; i < 300; ++i) {
            const int x = ListX::getRandom(list);
            QVERIFY(list.contains(x));
            seen.insert(x);
        }
        QCOMPARE(seen.size(), 3);
    }

    // The callback receives the element and its index counted from zero, and its return type sets
    // the element type of the new list.
    void mapIndexed() {
        const QStringList list{"a", "b", "c"};
        const auto mapped = ListX2::mapIndexed(
            list, [](const QString& s, qsizetype i) { return s + QString::number(i); });
        QCOMPARE(mapped, QList<QString>({"a0", "b1", "c2"}));
        QCOMPARE(ListX2::mapIndexed(QList<int>(), [](int x, qsizetype) { return x; }),
                 QList<int>());
    }

    // Changes the set in place and returns whether the value is in it afterwards: false when 1 is
    // removed, true when 3 is added.
    void toggle() {
        QSet<int> set{1, 2};
        QVERIFY(!SetX::toggle(set, 1));
        QCOMPARE(set, QSet<int>({2}));
        QVERIFY(SetX::toggle(set, 3));
        QCOMPARE(set, QSet<int>({2, 3}));

        // The same template has to work for a standard set, whose interface differs from that of
        // QSet.
        std::set<int> stdSet{5};
        SetX::toggle(stdSet, 5);
        QVERIFY(stdSet.empty());
    }
};

QTEST_GUILESS_MAIN(TestValueUtils)
#include "tst_valueutils.moc"
