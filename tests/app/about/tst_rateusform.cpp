/*
 * Drives the feedback panel's form through rating, sending text and leaving a store review, then
 * checks what it shows, records and stores. A test builds its own FormFixture, which attaches the
 * form to a Repo over a StorageMap, a recording analytics sink and a callback that counts store
 * openings. The storage and the recorder belong to the fixture and not to the form, so a test can
 * open the panel again and see what the first visit left behind.
 */
#include "about/rateusform.h"
#include "domain/repo.h"
#include "domain/storage.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"

#include <QtTest>

namespace {

// The callback given to the form captures this, so a fixture must stay where it was built. The
// form is the last member and is therefore destroyed before the counter, recorder and storage it
// works with.
struct FormFixture {
    std::shared_ptr<StorageMap> storage = std::make_shared<StorageMap>();
    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
    int storeOpened = 0;
    RateUsForm form;

    explicit FormFixture(bool done = false) {
        // The flag is written before open(), so the form is attached to storage that already holds
        // it, as after an earlier visit.
        if (done)
            storage->setBool(StorageKeys::rateUsDone, true);
        open();
    }
    // The panel as a newly opened feedback screen shows it.
    void open() {
        // A second call wraps the same storage in a new Repo, so only stored state speaks for the
        // earlier visit; recorded events and storeOpened carry on.
        form.attach(std::make_shared<Repo>(storage), analytics, [this] { ++storeOpened; });
    }
    // A flag that was never written counts as not done.
    bool done() const { return storage->getBool(StorageKeys::rateUsDone).value_or(false); }
    QList<AnalyticsParams> events() const {
        QList<AnalyticsParams> list;
        // Events with other names are skipped and the order is kept, so tests can compare the
        // whole list.
        for (const AnalyticsRecorder::Event& event : analytics->events) {
            if (event.name == QStringLiteral("rate_us"))
                list.append(event.parameters);
        }
        return list;
    }
};

using P = AnalyticsParams;

} // namespace

class TestRateUsForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { RecordingLogger::install(); }

    void afterRating_data() {
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("storeButton");
        QTest::addColumn<bool>("textForm");
        // The split lies between 3 and 4: three stars lead to the text form, four to the store
        // button, never to both.
        for (int stars = 1; stars <= 5; ++stars)
            QTest::addRow("%d stars", stars) << stars << (stars >= 4) << (stars <= 3);
    }
    void afterRating() {
        QFETCH(int, stars);
        QFETCH(bool, storeButton);
        QFETCH(bool, textForm);
        FormFixture f;
        QVERIFY(f.form.showStars());
        QVERIFY(!f.form.showStoreButton() && !f.form.showTextForm());
        f.form.rate(stars);
        QCOMPARE(f.form.rating(), stars);
        QCOMPARE(f.form.showStoreButton(), storeButton);
        QCOMPARE(f.form.showTextForm(), textForm);
        QVERIFY(f.form.thanksForRating());
        QCOMPARE(f.events(), (QList<P>{P{{"rate", QStringLiteral("q_%1").arg(stars)}}}));
        // The stars show the rating from now on.
        f.form.rate(1);
        QCOMPARE(f.form.rating(), stars);
        QCOMPARE(f.events().size(), 1);
        // A rating alone does not finish the panel; that takes a sent text or a store review.
        QVERIFY(!f.done());
    }

    void outOfRangeRatingIgnored() {
        FormFixture f;
        f.form.rate(0);
        f.form.rate(6);
        // Zero stands for no rating, so an ignored call leaves it in place.
        QCOMPARE(f.form.rating(), 0);
        QVERIFY(f.events().isEmpty());
    }

    void storeReview() {
        FormFixture f;
        f.form.rate(5);
        f.form.leaveStoreReview();
        QCOMPARE(f.events(), (QList<P>{P{{"rate", "q_5"}}, P{{"to_google_play", "q_5"}}}));
        QCOMPARE(f.storeOpened, 1);
        QVERIFY(f.done());
        QVERIFY(f.form.thanked());
        // Reopening finds the stored flag: the text form replaces the stars even though five stars
        // were given before.
        f.open();
        QVERIFY(f.form.openedDone());
        QVERIFY(!f.form.showStars() && f.form.showTextForm() && !f.form.thanksForRating());
    }

    void sendAfterRating() {
        FormFixture f;
        f.form.rate(2);
        f.form.send(QStringLiteral("Больше цветов"));
        // Parameters are compared in order, with the text ahead of the feedback value.
        QCOMPARE(f.events(), (QList<P>{P{{"rate", "q_2"}}, P{{"text_after_rate", "Больше цветов"},
                                                             {"feedback", "q_2"}}}));
        QVERIFY(f.done());
        QVERIFY(f.form.thanked());
        // Thanks are final: nothing more is sent from this panel.
        f.form.send(QStringLiteral("again"));
        QCOMPARE(f.events().size(), 2);
    }

    // A user who has rated before writes without a rating; an empty text is sent too (the
    // keyboard's done action), only the button asks for text.
    void sendAfterDone() {
        FormFixture f(true);
        QVERIFY(!f.form.showStars());
        QVERIFY(f.form.showTextForm());
        QVERIFY(!f.form.thanksForRating());
        f.form.rate(4);
        // The stars are not on offer here, so rate(4) is dropped and the feedback below reads
        // q_null instead of q_4.
        QCOMPARE(f.form.rating(), 0);
        f.form.send(QString());
        QCOMPARE(f.events(), (QList<P>{P{{"text_after_done", ""}, {"feedback", "q_null"}}}));
    }

    void nothingToSendBeforeRating() {
        FormFixture f;
        f.form.send(QStringLiteral("text"));
        f.form.leaveStoreReview();
        QVERIFY(f.events().isEmpty());
        QVERIFY(!f.done());
    }

    void longTextCut() {
        FormFixture f(true);
        f.form.send(QString(150, QLatin1Char('a')));
        // The first constFirst() takes the event, the second its leading parameter, the text: 150
        // letters go in and maxTextLength come out.
        QCOMPARE(f.events().constFirst().constFirst().second.size(), RateUsForm::maxTextLength);
    }

    void canSend_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces") << QStringLiteral("   ") << false;
        QTest::newRow("tab and spaces") << QStringLiteral(" \t ") << false;
        QTest::newRow("text") << QStringLiteral(" ok ") << true;
    }
    // Text of nothing but whitespace is refused, while spaces around a word do no harm.
    void canSend() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(RateUsForm::canSend(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestRateUsForm)

#include "tst_rateusform.moc"
