/*
 * Checks the news list of the program: which announcements exist and in what order, which of them
 * the feature flags hide, what each one carries, and what happens when its buttons and links are
 * used. Expected results are written out here as literal tables and compared with what the news
 * code returns. Most tests work on the plain entry functions or on a fake set of callbacks that
 * records the links it gets, while one builds a real application state to show that flag changes
 * pass through. Several counts depend on the length of the table of kinds, so a new announcement
 * means updating both.
 */
#include "about/aboutinfo.h"
#include "domain/features.h"
#include "domain/notificationsfacade.h"
#include "domain/storage.h"
#include "domain/thestate.h"
#include "l10n/applocalizations.h"
#include "news/newscallbacks.h"
#include "news/newscallbacksimpl.h"
#include "news/newsentries.h"
#include "news/newslistmodel.h"
#include "platform_stub/platformstub.h"
#include "recordinglogger.h"
#include "shell/links.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

// Feature answers set by the test; the links it was asked to open, in order.
class FakeNewsCallbacks final : public NewsCallbacks {
public:
    // The three flags are positional and of one type, so a swapped pair compiles without
    // complaint. The order is windows, dump, stories, the same as the columns of
    // entriesByFeatures.
    FakeNewsCallbacks(bool windows, bool dump, bool stories)
        : windows(windows)
        , dump(dump)
        , stories(stories) {}
    bool isDesktopWindowsFeatureOn() const override { return windows; }
    bool isStoriesFeatureOn() const override { return stories; }
    bool isDumpFeatureOn() const override { return dump; }
    // The prefix records which of the two methods was called, so a test comparing the list notices
    // a mail address that was sent as a web link.
    void askToLaunchUrl(const QString& url) override {
        opened.append(QStringLiteral("url ") + url);
    }
    void askToSendEmail(const QString& address) override {
        opened.append(QStringLiteral("mail ") + address);
    }

    bool windows;
    bool dump;
    bool stories;
    QStringList opened;
};

// Reduces entries to their kinds, keeping order and duplicates, so that a comparison of two lists
// covers both membership and position.
QStringList kinds(const QList<NewsEntry>& entries) {
    QStringList names;
    for (const NewsEntry& entry : entries)
        names.append(entry.kind);
    return names;
}

// The complete list in display order, 34 kinds. Position matters, because entriesInOrder compares
// the lists element by element, and entriesByFeatures derives its expectations by removing kinds
// from a copy.
const QStringList allKinds{"NewsItemDesktopWindows",
                           "NewsItemDesktopLinux",
                           "NewsItemDumpFile",
                           "NewsItemAppWidget",
                           "NewsItemStories",
                           "NewsItemExpandHabits",
                           "NewsItemHabitStrips",
                           "NewsItemDump",
                           "NewsItemHiddenMotivationalPhrase",
                           "NewsItemFlexiblePeriodicity",
                           "NewsItemMonochromeBackground",
                           "NewsItemStepsCount",
                           "NewsItemNotificationAction",
                           "NewsItemChangeStartDate",
                           "NewsItemReadingPeople",
                           "NewsItemDenseHabits",
                           "NewsItemDisablingNotifications",
                           "NewsItemPeriodDows",
                           "AuthorsWidget",
                           "NewsItemChangePeriod",
                           "NewsItemSkipDays",
                           "NewsItemReordering",
                           "NewsItemPeriodicity",
                           "NewsItemSeveralReminders",
                           "NewsItemHalfYear",
                           "NewsItemPdfTracker",
                           "NewsItemRainbowGradient",
                           "NewsItemColorScheme",
                           "NewsItemLetters21",
                           "NewsItemBetaTesting",
                           "NewsItemDemoWebSite",
                           "NewsItemFutureHabits",
                           "NewsItemTelegram",
                           "NewsItemWebSite"};

// Looks an entry up by kind and returns a reference into the list from allNewsEntries(), so that
// list has to outlive the call. An unknown kind ends the whole run through qFatal, which does not
// return; that is why no return follows the loop.
const NewsEntry& entryOf(const QString& kind) {
    for (const NewsEntry& entry : allNewsEntries())
        if (entry.kind == kind)
            return entry;
    qFatal("no news entry %s", qPrintable(kind));
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself: it fills the table for the slot of the same name without the suffix, which then runs
// once per row.
class TestNews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the logger is in place for all of
    // them.
    void initTestCase() { RecordingLogger::install(); }

    void entriesInOrder() { QCOMPARE(kinds(allNewsEntries()), allKinds); }

    void entriesByFeatures_data() {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<bool>("dump");
        QTest::addColumn<bool>("stories");
        QTest::addColumn<QStringList>("absent");

        QTest::newRow("the features of a standard build (backup on)")
            << true << true << false << QStringList{"NewsItemStories"};
        // One flag governs two entries: with dump off both the file announcement and the older one
        // disappear, so together with stories three kinds are missing and 31 remain.
        QTest::newRow("backup and stories off")
            << true << false << false
            << QStringList{"NewsItemDumpFile", "NewsItemStories", "NewsItemDump"};
        QTest::newRow("everything on") << true << true << true << QStringList{};
        QTest::newRow("no Windows build")
            << false << true << true << QStringList{"NewsItemDesktopWindows"};
        QTest::newRow("everything off") << false << false << false
                                        << QStringList{"NewsItemDesktopWindows", "NewsItemDumpFile",
                                                       "NewsItemStories", "NewsItemDump"};
    }
    void entriesByFeatures() {
        QFETCH(bool, windows);
        QFETCH(bool, dump);
        QFETCH(bool, stories);
        QFETCH(QStringList, absent);

        // Start from the full list and take out what the row names, which keeps the remaining
        // order intact and so checks the order of the filtered list too.
        QStringList expected = allKinds;
        for (const QString& kind : absent)
            expected.removeOne(kind);
        const FakeNewsCallbacks callbacks(windows, dump, stories);
        QCOMPARE(kinds(shownNewsEntries(callbacks)), expected);
        // Guards the table itself. removeOne does nothing for a kind it cannot find, so a
        // misspelled name in absent would leave the expected list too long; the count is taken
        // from absent directly and would then disagree.
        QCOMPARE(shownNewsEntries(callbacks).size(), 34 - absent.size());
    }

    // The state's flags decide, and a switch while the program runs counts at once.
    void callbacksFollowTheState() {
        auto storage = std::make_shared<StorageMap>();
        // Written before Repo and TheState are built on this storage, so anything they read while
        // being constructed already sees it.
        storage->setInt(StorageKeys::habitsVersion, 4);
        auto features = std::make_shared<FeatureManager>(false);
        TheState state(
            std::make_shared<Repo>(storage),
            std::make_shared<NotificationsFacade>(std::make_shared<NotificationChannelStub>()),
            PackageInfo{QStringLiteral("1.0.0"), 1}, std::make_shared<AnalyticsStub>(), features,
            std::make_shared<InAppReviewStub>(), std::make_shared<InAppUpdateStub>());
        // Stands in for the system's link opener and keeps the bare strings, showing that
        // NewsCallbacksImpl hands them on unchanged and in order.
        struct Launcher final : UrlLauncher {
            void askToLaunchUrl(const QString& url) override { opened.append(url); }
            void askToSendEmail(const QString& address) override { opened.append(address); }
            QStringList opened;
        };
        auto launcher = std::make_shared<Launcher>();
        // Takes a plain pointer to the state. The state is declared earlier and is therefore
        // destroyed later, so the pointer stays valid for the life of the callbacks.
        NewsCallbacksImpl callbacks(launcher, &state);
        // The defaults: backup and Windows on, stories off.
        QCOMPARE(shownNewsEntries(callbacks).size(), 33);
        // The same callbacks object is used after each switch, so a flag value cached at
        // construction would show up here. Turning the backup off takes two entries away: 33 - 2 =
        // 31.
        state.overrideFeatureOn(Feature::DUMP, false);
        QCOMPARE(shownNewsEntries(callbacks).size(), 31);
        state.overrideFeatureOn(Feature::DUMP, true);
        state.overrideFeatureOn(Feature::STORIES, true);
        // Backup is back and stories are added to the default set: 33 + 1 = 34, the full list.
        QCOMPARE(shownNewsEntries(callbacks).size(), 34);
        state.overrideFeatureOn(Feature::DESKTOP_WINDOWS, false);
        QVERIFY(!kinds(shownNewsEntries(callbacks)).contains("NewsItemDesktopWindows"));
        callbacks.askToLaunchUrl(Links::webSite);
        callbacks.askToSendEmail(Links::developerEmail);
        QCOMPARE(launcher->opened, (QStringList{Links::webSite, Links::developerEmail}));
    }

    // Every announcement has its own picture file, icon and colour; the information block none.
    void everyEntryComplete() {
        QSet<QString> colors;
        for (const NewsEntry& entry : allNewsEntries()) {
            // The information block is held to the opposite rule, no picture and no picture
            // address, and skips the remaining checks. Its colour is not collected either.
            if (entry.authors) {
                QVERIFY(entry.picture.isEmpty());
                QVERIFY(entry.pictureUrl().isEmpty());
                continue;
            }
            // The inequality of the two tests means exactly one of them is filled: an entry has
            // either plain or rich text, and having both or neither fails.
            QVERIFY2(entry.text.isEmpty() != entry.richText().isEmpty(), qPrintable(entry.kind));
            QVERIFY2(!entry.icon.isEmpty() && !entry.labelRu.isEmpty(), qPrintable(entry.kind));
            QVERIFY2(QColor::isValidColorName(entry.color), qPrintable(entry.kind));
            // Upper case makes two spellings of one hex colour, such as #ff00aa and #FF00AA, count
            // as the same.
            colors.insert(entry.color.toUpper());
            // The prefix :/ addresses the resources compiled into the program, so a picture has to
            // be listed there and not merely lie in the source folder.
            const QString file = QStringLiteral(":/top_work_news/assets/") + entry.picture;
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QImageReader reader(file);
            // Reading depends on Qt's image format plugins as well as on the file. WebP pictures
            // need their plugin at run time, and the reader's error text is added to tell the
            // cases apart.
            QVERIFY2(reader.canRead(), qPrintable(file + QLatin1Char(' ') + reader.errorString()));
            // An unknown size is reported as -1 by -1, which the lower bound catches. The upper
            // bound keeps pictures at 720 pixels wide or less.
            QVERIFY2(reader.size().width() > 0 && reader.size().width() <= 720, qPrintable(file));
        }
        // A set drops duplicates, so its size equals the number of announcements only if no two
        // share a colour. One is subtracted for the information block: 34 - 1 = 33.
        QCOMPARE(colors.size(), allNewsEntries().size() - 1);
    }

    // The announcement of the printed tracker never breaks the program's name over two lines.
    void pdfTrackerText() {
        QCOMPARE(entryOf(QStringLiteral("NewsItemPdfTracker")).text,
                 QStringLiteral("Новинка! Появилась печатная версия трекера привычек от Top\u00A0Work!"));
    }

    void labelsByLanguage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        QTest::newRow("backup") << "NewsItemDumpFile"
                                << "Резервная копия"
                                << "Backup";
        QTest::newRow("about") << "NewsItemAppWidget"
                               << "О приложении"
                               << "About";
        QTest::newRow("stories") << "NewsItemStories"
                                 << "Истории"
                                 << "Stories";
        QTest::newRow("new habit") << "NewsItemPeriodDows"
                                   << "Новая привычка"
                                   << "New habit";
        QTest::newRow("statistic") << "NewsItemHabitStrips"
                                   << "Открыть статистику"
                                   << "Open statistic";
        QTest::newRow("settings") << "NewsItemColorScheme"
                                  << "Настройки"
                                  << "Settings";
        QTest::newRow("sorting") << "NewsItemReordering"
                                 << "Сортировка"
                                 << "Sorting";
        QTest::newRow("plans") << "NewsItemFutureHabits"
                               << "Планируемые привычки"
                               << "Planned habits";
        // In the rows named "one form" both columns hold the same text: these labels have no
        // English variant, and label(false) has to return the single form rather than an empty
        // string.
        QTest::newRow("one form: reading") << "NewsItemReadingPeople"
                                           << "Создать привычку"
                                           << "Создать привычку";
        QTest::newRow("one form: open") << "NewsItemWebSite"
                                        << "Открыть"
                                        << "Открыть";
        QTest::newRow("one form: store") << "NewsItemHalfYear"
                                         << "Google Play"
                                         << "Google Play";
    }
    void labelsByLanguage() {
        QFETCH(QString, kind);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // The argument of label chooses Russian when true and English when false.
        QCOMPARE(entryOf(kind).label(true), russian);
        QCOMPARE(entryOf(kind).label(false), english);
    }

    void richTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");

        // The whole markup is compared, so a change of wording has to be made here as well. The
        // address comes from Links, so changing it there needs no edit here. The + operators bind
        // tighter than <<, so the pieces are joined before they enter the column.
        QTest::newRow("illustrator")
            << "NewsItemDump"
            << "Теперь можно перенести все привычки и настройки на новое устройсво.<br>"
               "<b>P.S.</b>: наш иллюстратор принимает заказы. Пишите <a href=\"mailto:" +
                   Links::illustratorEmail +
                   "\">на e-mail</a>. Примеры работ — это все иллюстрации в Top Work.";
        QTest::newRow("designer")
            << "NewsItemReadingPeople"
            << "Формируйте полезные привычки! Начните с чтения книг.<br><b>P.S.</b>: больше "
               "классных изображений от нашего дизайнера <a href=\"" +
                   Links::illustrations + "\">здесь</a>.";
    }
    void richTexts() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QCOMPARE(entryOf(kind).richText(), expected);
    }

    // The buttons and links of the model reach the link opener; screens need an engine.
    void modelOpensOutsideAddresses() {
        auto callbacks = std::make_shared<FakeNewsCallbacks>(true, false, false);
        NewsListModel model;
        model.attach(callbacks, nullptr, nullptr, nullptr);
        // Backup and stories are off, which hides three of the 34 entries.
        QCOMPARE(model.rowCount(), 31);
        // Rows are looked up because hidden entries shift those after them: Telegram has index 32
        // in the full list but 29 here, with three hidden entries before it. A missing kind would
        // give -1, which activate refuses.
        const int windows = int(kinds(model.entries()).indexOf("NewsItemDesktopWindows"));
        const int telegram = int(kinds(model.entries()).indexOf("NewsItemTelegram"));
        QVERIFY(model.activate(windows));
        QVERIFY(model.activate(telegram));
        // The two nearest invalid rows, one before the first and one past the last, have to be
        // refused with false.
        QVERIFY(!model.activate(-1));
        QVERIFY(!model.activate(model.rowCount()));
        // openLink sorts by scheme: a mailto: link goes to the mail method with the scheme
        // removed, and other links go to the URL method whole.
        model.openLink(QStringLiteral("mailto:") + Links::illustratorEmail);
        model.openLink(Links::illustrations);
        // Comparing the complete list also proves that the two refused rows opened nothing.
        QCOMPARE(callbacks->opened,
                 (QStringList{"url " + Links::windowsDownload, "url " + Links::telegram,
                              "mail " + Links::illustratorEmail, "url " + Links::illustrations}));
        // The model returns the qrc: form of the address, meant for use as a URL, whereas QFile
        // and QImageReader take the :/ form of the same resource.
        QCOMPARE(model.index(windows).data(NewsListModel::PictureRole).toString(),
                 QStringLiteral("qrc:/top_work_news/assets/windows.webp"));
        // The Telegram announcement names the channel it opens.
        QVERIFY(model.index(telegram)
                    .data(NewsListModel::TextRole)
                    .toString()
                    .contains(Links::telegramHandle));
    }

    void authorsText_data() {
        QTest::addColumn<bool>("ru");
        QTest::addColumn<bool>("windows");
        QTest::newRow("English with Windows") << false << true;
        QTest::newRow("English without Windows") << false << false;
        QTest::newRow("Russian with Windows") << true << true;
    }
    void authorsText() {
        QFETCH(bool, ru);
        QFETCH(bool, windows);
        const AppLocalizations& l10n =
            lookupAppLocalizations(ru ? QStringLiteral("ru") : QStringLiteral("en"));
        const QString html =
            AuthorsText{QStringLiteral("Top Work (dev)"), QStringLiteral("1.2.3 (45)"), windows}
                .html(l10n);
        QVERIFY(html.startsWith(l10n.application() + " <b>Top Work (dev)</b><br>" + l10n.version() +
                                ": <b>1.2.3 (45)</b>"));
        // Comparing with the flag checks both directions: the Windows piece must be present when
        // the flag is set and absent when it is not. The download link follows the same rule.
        QCOMPARE(html.contains(l10n.onWindows()), windows);
        QCOMPARE(html.contains(Links::windowsDownload), windows);
        // Searching for the complete opening tag shows that the address is a working link target
        // and not just visible text. The Windows download is left out of this list since it
        // depends on the flag.
        for (const QString& link :
             {Links::storePage, Links::snapStore, Links::demoSite, Links::telegram, Links::webSite,
              Links::pdfTracker, "mailto:" + Links::developerEmail,
              "mailto:" + Links::designerEmail})
            QVERIFY2(html.contains("<a href=\"" + link + "\">"), qPrintable(link));
        QVERIFY(html.contains(l10n.developer() + ": " + l10n.developerName() + " ("));
        // The designer's line has to be the very last, with no line break or other markup after
        // it.
        QVERIFY(html.endsWith(l10n.designer() + ": " + l10n.designerName() + " (<a href=\"mailto:" +
                              Links::designerEmail + "\">" + Links::designerEmail + "</a>)"));
        // Pieces follow in the one order, each after an empty line.
        QVERIFY(html.indexOf(l10n.onAndroid()) < html.indexOf(l10n.onLinux()));
        // indexOf gives the position of the first occurrence, so a smaller number means an earlier
        // piece. Android, Linux and web form one chain; Telegram, the web site and the printed
        // tracker form another.
        QVERIFY(html.indexOf(l10n.onLinux()) < html.indexOf(l10n.onWeb()));
        QVERIFY(html.indexOf("Telegram: ") < html.indexOf("Web-Site: "));
        QVERIFY(html.indexOf("Web-Site: ") < html.indexOf(l10n.pdfTracker()));
    }
};

// This main creates a QCoreApplication, so the tests run without a display; reading images and
// parsing colour names do not need a GUI application. The .moc include after it is required
// because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestNews)

#include "tst_news.moc"
