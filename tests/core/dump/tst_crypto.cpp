// The backup scrambler: exact round trips over UTF-16 code units, the printable form, refusal of
// texts it did not write, and a fixed answer that guards the readability of existing backups.
#include "domain/crypto.h"

#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

QString units(std::initializer_list<char16_t> list) {
    QString text;
    for (char16_t u : list)
        text.append(QChar(u));
    return text;
}

QString everyCodeUnit() {
    QString text(0x10000, Qt::Uninitialized);
    for (int u = 0; u <= 0xFFFF; ++u)
        text[u] = QChar(char16_t(u));
    return text;
}

} // namespace

class TestCrypto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("{\"habits\":\"[]\",\"next_id\":1}");
        QTest::newRow("cyrillic") << QStringLiteral("Зарядка каждый день, ёж");
        QTest::newRow("emoji outside the basic plane")
            << QStringLiteral("🏆 Top Work 💪🏽 𝄞");
        QTest::newRow("lone high surrogate") << units({u'a', 0xD83C, u'b'});
        QTest::newRow("lone low surrogate at the end") << units({u'a', 0xDFC6});
        QTest::newRow("surrogates in reverse order") << units({0xDFC6, 0xD83C});
        QTest::newRow("nul and the last unit") << units({0x0000, 0xFFFF, 0x0000});
        QTest::newRow("every code unit") << everyCodeUnit();
    }
    void roundTrip() {
        QFETCH(QString, text);
        const QString printable = Crypto::encryptPrintable(text);
        QCOMPARE(Crypto::decryptPrintable(printable), text);
        QCOMPARE(Crypto::decrypt(Crypto::encrypt(text)), text);
        QCOMPARE(Crypto::fromPrintable(Crypto::toPrintable(text)), text);

        QCOMPARE(printable.size(), 3 * text.size());
        const QString alphabet = Crypto::alphabet();
        QVERIFY(std::all_of(printable.cbegin(), printable.cend(),
                            [&](QChar c) { return alphabet.contains(c); }));
        // The sequence restarts on every call: the same text always gives the same backup.
        QCOMPARE(Crypto::encryptPrintable(text), printable);
    }

    void alphabetIsTheLatinLettersAndDigits() {
        const QString alphabet = Crypto::alphabet();
        QCOMPARE(alphabet.size(), 62);
        QString sorted = alphabet;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted,
                 QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    }

    // Base 62, lowest digit first: a reversed digit order would still round-trip, so the
    // positions are checked directly.
    void printableDigits_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("0") << 0 << QList<int>{0, 0, 0};
        QTest::newRow("1") << 1 << QList<int>{1, 0, 0};
        QTest::newRow("62") << 62 << QList<int>{0, 1, 0};
        QTest::newRow("3844") << 3844 << QList<int>{0, 0, 1};
        QTest::newRow("65535") << 65535 << QList<int>{1, 3, 17};
    }
    void printableDigits() {
        QFETCH(int, unit);
        QFETCH(QList<int>, positions);
        const QString alphabet = Crypto::alphabet();
        QString expected;
        for (int p : positions)
            expected.append(alphabet.at(p));
        QCOMPARE(Crypto::toPrintable(QString(QChar(char16_t(unit)))), expected);
    }

    // A scrambler that left the text as it was, or added one constant, would pass every round
    // trip; a run of one repeated character must come out as (nearly) all different units.
    void scramblingVariesAlongTheText() {
        const QString text(2000, QLatin1Char('a'));
        const QString scrambled = Crypto::encrypt(text);
        QSet<QChar> distinct(scrambled.cbegin(), scrambled.cend());
        QVERIFY2(distinct.size() > 1900, qPrintable(QString::number(distinct.size())));
    }

    void fromPrintableRefuses_data() {
        const QString alphabet = Crypto::alphabet();
        const QString valid = Crypto::encryptPrintable(QStringLiteral("Top Work"));
        QTest::addColumn<QString>("text");
        QTest::newRow("one character") << alphabet.left(1);
        QTest::newRow("two characters") << alphabet.left(2);
        QTest::newRow("one character too many") << valid + alphabet.at(0);
        QTest::newRow("one character short") << valid.chopped(1);
        QTest::newRow("hyphen") << QString(valid).replace(4, 1, QLatin1Char('-'));
        QTest::newRow("space") << QString(valid).replace(0, 1, QLatin1Char(' '));
        QTest::newRow("Cyrillic letter") << QString(valid).replace(8, 1, QStringLiteral("ж"));
        QTest::newRow("nul") << QString(valid).replace(2, 1, QChar(u'\0'));
        QTest::newRow("three line breaks") << valid + QStringLiteral("\n\n\n");
        // Three top digits make 238327, which no code unit can hold.
        QTest::newRow("triple above 65535") << QString(3, alphabet.at(61));
    }
    void fromPrintableRefuses() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(CryptoError, Crypto::fromPrintable(text));
        QVERIFY_THROWS_EXCEPTION(CryptoError, Crypto::decryptPrintable(text));
    }

    // Backups written by earlier builds must stay readable: the alphabet, the generator and its
    // constants may never change. These texts were produced once and are fixed here.
    void knownAnswer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printable");
        QTest::newRow("latin") << QStringLiteral("Top Work")
                               << QStringLiteral("TrN5tJzCKkpIDn6plJE2rbPY");
        QTest::newRow("cyrillic and emoji")
            << QStringLiteral("Привет 🏆") << QStringLiteral("K2N99NhzJFLjea6hkJrqr4RJD1x");
    }
    void knownAnswer() {
        QFETCH(QString, text);
        QFETCH(QString, printable);
        QCOMPARE(Crypto::encryptPrintable(text), printable);
        QCOMPARE(Crypto::decryptPrintable(printable), text);
    }
};

QTEST_GUILESS_MAIN(TestCrypto)
#include "tst_crypto.moc"
