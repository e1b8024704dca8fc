// The catalogues' texts, plural forms and phrase functions, and the choice of a catalogue.
#include "l10n/applocalizations.h"
#include "l10n/applocalizations_en.h"
#include "l10n/applocalizations_ru.h"
#include "l10n/plural.h"

#include <QTest>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <memory>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

namespace {

using Getter = QString (AppLocalizations::*)() const;
using PluralGetter = QString (AppLocalizations::*)(qint64) const;

// Rows name a catalogue by the bare code. The comparison is exact, so just "ru" gives the Russian
// one and every other string, "ru_RU" included, gives the English one. It deliberately bypasses
// lookupAppLocalizations, so a failure in the phrase tests does not depend on locale parsing.
const AppLocalizations& catalogue(const QString& language) {
    return language == QLatin1String("ru") ? AppLocalizations::ru() : AppLocalizations::en();
}

// Counts what a reader sees as single characters, not QChars. The finder starts at position 0 and
// steps to the end of each grapheme until it returns -1, so "abc" stops at 1, 2 and 3 and gives 3.
// An emoji stored as a surrogate pair takes two QChars but still counts once, where size() would
// give 2.
qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

// Pins what users read in the two catalogues and how a locale name leads to one of them. Qt Test
// runs each private slot as a test; a slot with a partner ending in _data runs once per row that
// the partner adds, and QFETCH reads the columns by name, so the names and types in both must
// agree. The slots keep no state in the object, and the catalogues are reached through shared
// const references, so the tests do not depend on one another's order. Expected texts are written
// out here, so changing a pinned wording means changing both places.
class TestAppLocalizations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks that the name, the language flag and the concrete class of each catalogue agree, so
    // that code branching on isRussian() and code reading localeName() cannot take different
    // sides.
    void catalogueIdentity() {
        QCOMPARE(AppLocalizations::en().localeName(), QStringLiteral("en"));
        QCOMPARE(AppLocalizations::ru().localeName(), QStringLiteral("ru"));
        QVERIFY(!AppLocalizations::en().isRussian());
        QVERIFY(AppLocalizations::ru().isRussian());
        // A dynamic_cast on a pointer gives null on a mismatch instead of throwing, so a wrong
        // class shows up as an ordinary failed check.
        QVERIFY(dynamic_cast<const AppLocalizationsEn*>(&AppLocalizations::en()));
        QVERIFY(dynamic_cast<const AppLocalizationsRu*>(&AppLocalizations::ru()));
        // Shared instances: callers may compare catalogues by address.
        QCOMPARE(&AppLocalizations::ru(), &AppLocalizations::ru());
    }

    // A sample of texts compared character for character. The key column holds the name used in
    // the by-name table, which for C++ keywords differs from the accessor: "delete" is read
    // through delete_().
    void plainTexts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("and") << "and"
                             << "and"
                             << "и";
        QTest::newRow("delete") << "delete"
                                << "Delete"
                                << "Удалить";
        QTest::newRow("continueWord") << "continueWord"
                                      << "Continue"
                                      << "Продолжить";
        // The weekday phrase follows this text directly, as in "Every week on " and "Mondays". The
        // comparison does not trim, so losing the last blank in either language fails the row.
        QTest::newRow("everyWeekOn keeps its trailing blank") << "everyWeekOn"
                                                              << "Every week on "
                                                              << "Каждую неделю по ";
        QTest::newRow("workingDays") << "workingDays"
                                     << "working days"
                                     << "будням";
        QTest::newRow("weekends") << "weekends"
                                  << "weekends"
                                  << "выходным";
        QTest::newRow("periodNothing") << "periodNothing"
                                       << "Without period"
                                       << "Без периода";
        QTest::newRow("habitEdited") << "habitEdited"
                                     << "Habit edited"
                                     << "Привычка изменена";
        QTest::newRow("resetProgressContent") << "resetProgressContent"
                                              << "All open habit's progress will be reset!"
                                              << "Весь открытый прогресс привычки будет сброшен!";
        QTest::newRow("dumpRestoreMessage")
            << "dumpRestoreMessage"
            << "The backup is ready for recovery. When restoring, all habits and settings that are "
               "currently on this device will be deleted."
            << "Резервная копия готова к восстановлению. При восстановлении все имеющиеся сейчас "
               "на этом устройстве привычки и настройки будут удалены.";
        QTest::newRow("storiesCreateStoryDescription keeps its line breaks")
            << "storiesCreateStoryDescription"
            << "Your story will be visible to all Top Work users.\nThe only required field is "
               "habit itself, all other fields are optional.\nYou can select a habit from your "
               "habits list."
            << "Ваша история будет видна всем пользователям Top Work.\nЕдинственное обязательное "
               "поле — Название привычки, все остальное — по желанию.\nВы можете выбрать "
               "привычку из списка Ваших привычек.";
        // The English text is the same as that of the habit key, while the Russian ones are
        // "Название привычки" and "Привычка". Merging the two keys because they look equal in
        // English would lose a Russian wording.
        QTest::newRow("storiesHabitName differs from habit in Russian only") << "storiesHabitName"
                                                                             << "Habit"
                                                                             << "Название привычки";
        QTest::newRow("habit") << "habit"
                               << "Habit"
                               << "Привычка";
        QTest::newRow("storiesYourContact") << "storiesYourContact"
                                            << "VK, Telegram, etc."
                                            << "ВК, Telegram или что-то еще";
        QTest::newRow("dumpSave") << "dumpSave"
                                  << "Save"
                                  << "Сохранить";
        QTest::newRow("penaltyExample") << "penaltyExample"
                                        << "e.g., run several kms"
                                        << "например, устроить пробежку";
        QTest::newRow("onLinuxText") << "onLinuxText"
                                     << "Get from Snap Store"
                                     << "Загрузите из Snap Store";
        QTest::newRow("pdfTracker") << "pdfTracker"
                                    << "Printed version of Top Work Tracker"
                                    << "Печатная версия трекера от Top Work";
    }

    void plainTexts() {
        // Maps each row's key to a member pointer, so that one test body can call any accessor. It
        // is static because the body runs once per row and the table never changes. A new row in
        // plainTexts_data needs an entry here too.
        static const QHash<QString, Getter> getters{
            {"and", &AppLocalizations::and_},
            {"delete", &AppLocalizations::delete_},
            {"continueWord", &AppLocalizations::continueWord},
            {"everyWeekOn", &AppLocalizations::everyWeekOn},
            {"workingDays", &AppLocalizations::workingDays},
            {"weekends", &AppLocalizations::weekends},
            {"periodNothing", &AppLocalizations::periodNothing},
            {"habitEdited", &AppLocalizations::habitEdited},
            {"resetProgressContent", &AppLocalizations::resetProgressContent},
            {"dumpRestoreMessage", &AppLocalizations::dumpRestoreMessage},
            {"storiesCreateStoryDescription", &AppLocalizations::storiesCreateStoryDescription},
            {"storiesHabitName", &AppLocalizations::storiesHabitName},
            {"habit", &AppLocalizations::habit},
            {"storiesYourContact", &AppLocalizations::storiesYourContact},
            {"dumpSave", &AppLocalizations::dumpSave},
            {"penaltyExample", &AppLocalizations::penaltyExample},
            {"onLinuxText", &AppLocalizations::onLinuxText},
            {"pdfTracker", &AppLocalizations::pdfTracker},
        };
        QFETCH(QString, key);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        // For a key that is not in the table, value() returns a null member pointer. Calling
        // through it would be undefined behaviour, so the next check has to come before the calls
        // and reports the key that lacks an entry.
        const Getter getter = getters.value(key);
        QVERIFY2(getter, qPrintable(key));
        // The same member pointer is applied to both objects, so the two languages are read
        // through one accessor and cannot be taken from different keys by mistake.
        QCOMPARE((AppLocalizations::en().*getter)(), english);
        QCOMPARE((AppLocalizations::ru().*getter)(), russian);
        // The same texts by key name, as the interface reads them.
        QCOMPARE(AppLocalizations::en().texts().value(key).toString(), english);
        QCOMPARE(AppLocalizations::ru().texts().value(key).toString(), russian);
    }

    // Every key has a text in both languages, and each column is in its own language: a text
    // left in the wrong column shows English in the Russian window or the other way round.
    void everyKeyHasBothTexts() {
        // One Cyrillic letter is enough. Russian texts may mix in Latin names, as "ВК, Telegram
        // или что-то еще" does, so requiring Cyrillic throughout would reject good texts. The
        // English side is stricter: a single Cyrillic letter there fails the key, which also
        // catches a letter that merely looks Latin.
        const auto hasCyrillic = [](const QString& text) {
            return std::any_of(text.begin(), text.end(),
                               [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        };
        // Walks the enum by its numeric value, which relies on the keys running from 0 to
        // catalogueKeyCount - 1 without gaps and on catalogueKeyNames having the same order. The
        // name serves as the failure message, since there are no data rows here to tell which key
        // went wrong.
        for (std::size_t i = 0; i < catalogueKeyCount; ++i) {
            const auto key = static_cast<CatalogueKey>(i);
            const char* name = catalogueKeyNames[i];
            const QString english = AppLocalizations::en().text(key);
            const QString russian = AppLocalizations::ru().text(key);
            // Trimming first makes a text of blanks alone count as missing, while "Every week on "
            // with its meaningful trailing blank still passes.
            QVERIFY2(!english.trimmed().isEmpty(), name);
            QVERIFY2(!russian.trimmed().isEmpty(), name);
            QVERIFY2(!hasCyrillic(english), name);
            QVERIFY2(hasCyrillic(russian), name);
        }
        // Outside the key range there is no text rather than a read past the column.
        QVERIFY(AppLocalizations::en().text(static_cast<CatalogueKey>(catalogueKeyCount)).isNull());
        // The two probes lie on either side of the range: the count itself is the first value past
        // the last key, and -1 is below the first one. isNull() is stricter than isEmpty(): a text
        // that exists but is empty would not satisfy it.
        QVERIFY(AppLocalizations::ru().text(static_cast<CatalogueKey>(-1)).isNull());
    }

    // The interface binds to these names; a key renamed or dropped leaves a blank label there
    // without any error, so the whole set is pinned here.
    void keyTableIsTheCataloguesKeys() {
        // The literal is joined from pieces and then split at single blanks, so each piece but the
        // last must end in a blank. Without it two keys would fuse, for example "delete" and
        // "deleteHabitTitle" into "deletedeleteHabitTitle". The names are in alphabetical order
        // regardless of case, which is why periodicity stands before periodNothing.
        const QStringList expected =
            QStringLiteral(
                "and application cancel changePeriodIsResetProgressHint "
                "changeStartDateIsResetProgressHint closeWithoutSaving continueWord delete "
                "deleteHabitTitle designer designerName developer developerName "
                "discardChangesMessage download dump dumpInstruction dumpRestore dumpRestoreError "
                "dumpRestoreMessage dumpRestoreSuccess dumpRestoreTitle "
                "dumpRestoreVersionsConflict dumpSave editHabit everyWeekOn futureHabitDeleted "
                "futureHabitsListIsEmpty gradient habit habitArchived habitEdited habitExample "
                "habitReset habitUnarchived hiddenMotivationalPhrase letters motivation "
                "motivationExample newHabit onAndroid onAndroidText onLinux onLinuxText onWeb "
                "onWindows pdfTracker penalty penaltyExample periodicity periodNothing "
                "planForFuture reset resetOk resetProgressContent resetTitle save "
                "saveChangesMessage startDate storiesAnonymousUser storiesComment "
                "storiesCreateStory storiesCreateStoryDescription storiesFillHabitName "
                "storiesHabitMotivation storiesHabitName storiesListLoading storiesMakeHabit "
                "storiesScreenHint storiesSendStory storiesStoryCreated storiesYourContact "
                "storiesYourName truncateStepsCountHint version weekends workingDays")
                .split(' ');
        QStringList keys;
        for (const char* name : catalogueKeyNames)
            keys << QString::fromLatin1(name);
        // List comparison covers order as well as content, so a new key has to be put at the same
        // place in both lists, not just appended to this one.
        QCOMPARE(keys, expected);
        // Unique names: a repeated key would hide one of its texts from the interface.
        QCOMPARE(AppLocalizations::en().texts().size(), qsizetype(catalogueKeyCount));
    }

    // Each key name belongs to its accessor: the name is the accessor's, less the underscore
    // that keeps a C++ keyword apart, and the accessor, the key's slot and the by-name table
    // all give the same text.
    void keyTableMatchesAccessors() {
        // One catalogue entry as seen from its four sides: the accessor's spelling, the key's
        // spelling, the enum value and the member pointer. The names stay plain C strings because
        // they come straight from the preprocessor.
        struct Row {
            const char* accessorName;
            const char* keyName;
            CatalogueKey key;
            Getter getter;
        };
// TOPWORK_CATALOGUE_TEXTS applies this macro to each of its entries, so the rows cannot fall
// behind the catalogue as a handwritten list could. The key is only turned into a string, which is
// why a C++ keyword such as delete can be passed there, while the enum value and the member
// pointer need the accessor's usable name. The two texts are ignored, because the test compares
// what the catalogues return.
#define TOPWORK_CATALOGUE_ROW(accessor, key, english, russian)                                     \
    Row{#accessor, #key, CatalogueKey::accessor, &AppLocalizations::accessor},
        const Row rows[] = {TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_ROW)};
#undef TOPWORK_CATALOGUE_ROW
        for (const Row& row : rows) {
            const QString accessorName = QString::fromLatin1(row.accessorName);
            const QString keyName = QString::fromLatin1(row.keyName);
            // The only difference allowed is one trailing underscore: "delete_" goes with
            // "delete", while "delete__" or a different word fails.
            QVERIFY2(accessorName == keyName || accessorName == keyName + '_', row.accessorName);
            // Uses the enum value as an index into the name table. If the enum and the table were
            // ordered differently, text(key) would still work but would belong to another name,
            // and this line would show it.
            QCOMPARE(catalogueKeyNames[static_cast<std::size_t>(row.key)], keyName);
            // Both languages are checked for every row, since each catalogue answers for its own
            // texts and one could be right while the other is not.
            for (const AppLocalizations* l10n :
                 {&AppLocalizations::en(), &AppLocalizations::ru()}) {
                const QString text = (l10n->*row.getter)();
                QCOMPARE(l10n->text(row.key), text);
                QCOMPARE(l10n->texts().value(keyName).toString(), text);
            }
        }
    }

    // Only checks that the names are not blank. The wording is left open, so changing a name in
    // the catalogue needs no change here.
    void aboutNamesArePresent() {
        for (const AppLocalizations* l10n : {&AppLocalizations::en(), &AppLocalizations::ru()}) {
            QVERIFY(!l10n->developerName().trimmed().isEmpty());
            QVERIFY(!l10n->designerName().trimmed().isEmpty());
        }
    }

    // The argument goes into the sentence as given, article and case included: "a cake" becomes
    // "Motivation is a cake". The Russian sentences put it after a colon or "это", where the noun
    // can stay in its dictionary form and needs no declension.
    void parameterTexts() {
        const auto& en = AppLocalizations::en();
        const auto& ru = AppLocalizations::ru();
        QCOMPARE(en.motivationIs("a cake"), QStringLiteral("Motivation is a cake"));
        QCOMPARE(ru.motivationIs("торт"), QStringLiteral("Мотивация: торт"));
        QCOMPARE(en.resetMessage("a run"),
                 QStringLiteral("You reset the habit and your penalty is a run. It will be on your "
                                "conscience."));
        QCOMPARE(ru.resetMessage("пробежка"),
                 QStringLiteral("Вы сбросили привычку, и Ваш штраф это пробежка. Выполнение "
                                "штрафа будет на Вашей совести."));
    }

    // Crosses 4 words with 9 counts into 36 rows. Russian picks the form by the last digit, except
    // when the last two digits are 11 to 14, and the counts cover both the rule and its
    // exceptions.
    void russianPlurals_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("expected");

        struct Word {
            const char* key;
            const char* one;
            const char* few;
            const char* many;
        };
        // The forms are those that fit after "в" in the period phrases, hence "неделю" and not
        // "неделя". "раз" is the same for one and many, so a mix-up of these two forms shows only
        // in the other words.
        const Word words[] = {
            {"pluralInDays", "день", "дня", "дней"},
            {"pluralInWeeks", "неделю", "недели", "недель"},
            {"pluralTimes", "раз", "раза", "раз"},
            {"pluralInMonth", "месяц", "месяца", "месяцев"},
        };
        // 11 and 111 end in 1 but are "many"; 12 and 112 end in 2 but are "many" too.
        enum Form { One, Few, Many };
        // 1 and 21 share a form, so "21 день" is right although the number is large. 0 goes with
        // many and gives "0 дней".
        const std::pair<qint64, Form> counts[] = {{1, One},    {2, Few},    {5, Many},
                                                  {11, Many},  {21, One},   {22, Few},
                                                  {111, Many}, {112, Many}, {0, Many}};
        for (const Word& word : words) {
            for (const auto& [n, form] : counts) {
                const char* text = form == One ? word.one : form == Few ? word.few : word.many;
                // The row name joins key and count, as in "pluralInDays 21", which keeps the names
                // distinct. The cast matches the count to %lld. The expected text includes the
                // number, and the Cyrillic word has to be read as UTF-8, unlike the ASCII key.
                QTest::addRow("%s %lld", word.key, static_cast<long long>(n))
                    << QString::fromLatin1(word.key) << n
                    << QString::number(n) + ' ' + QString::fromUtf8(text);
            }
        }
    }

    void russianPlurals() {
        QFETCH(QString, key);
        QFETCH(qint64, n);
        QFETCH(QString, expected);
        QCOMPARE((AppLocalizations::ru().*pluralGetter(key))(n), expected);
    }

    // English takes the singular for 1 alone. 21 is the telling row: its last digit is 1, so
    // applying the Russian rule here would give "21 day".
    void englishPlurals_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 day") << "pluralInDays" << qint64(1) << "1 day";
        QTest::newRow("2 days") << "pluralInDays" << qint64(2) << "2 days";
        QTest::newRow("21 days") << "pluralInDays" << qint64(21) << "21 days";
        QTest::newRow("0 days") << "pluralInDays" << qint64(0) << "0 days";
        QTest::newRow("1 week") << "pluralInWeeks" << qint64(1) << "1 week";
        QTest::newRow("3 weeks") << "pluralInWeeks" << qint64(3) << "3 weeks";
        QTest::newRow("1 time") << "pluralTimes" << qint64(1) << "1 time";
        QTest::newRow("2 times") << "pluralTimes" << qint64(2) << "2 times";
        QTest::newRow("1 month") << "pluralInMonth" << qint64(1) << "1 month";
        QTest::newRow("3 months") << "pluralInMonth" << qint64(3) << "3 months";
    }

    void englishPlurals() {
        QFETCH(QString, key);
        QFETCH(qint64, n);
        QFETCH(QString, expected);
        QCOMPARE((AppLocalizations::en().*pluralGetter(key))(n), expected);
    }

    // The expected value is the name of the form that should be picked. PluralForms has no place
    // for zero and two, so 0 and 2 fall back to other, while 3, 11 and 100 are few, many and other
    // by the Arabic rules themselves.
    void categoriesWithoutFormTakeOther_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("expected");
        // Arabic has all six categories; only one, few and many have forms here.
        QTest::newRow("ar zero") << "ar" << qint64(0) << "other";
        QTest::newRow("ar one") << "ar" << qint64(1) << "one";
        QTest::newRow("ar two") << "ar" << qint64(2) << "other";
        QTest::newRow("ar few") << "ar" << qint64(3) << "few";
        QTest::newRow("ar many") << "ar" << qint64(11) << "many";
        QTest::newRow("ar other") << "ar" << qint64(100) << "other";
        // English forms leave few and many empty; they must never be picked.
        QTest::newRow("en other") << "en" << qint64(5) << "other";
    }

    void categoriesWithoutFormTakeOther() {
        QFETCH(QString, language);
        QFETCH(qint64, n);
        QFETCH(QString, expected);
        // Each form's text is its own name, so the returned string shows directly which form was
        // chosen.
        const PluralForms forms{"one", "few", "many", "other"};
        // The byte array from toLatin1() is a temporary that lives until the end of the full
        // expression, so the pointer stays valid during the call. Keeping the pointer in a
        // variable for later use would leave it dangling.
        QCOMPARE(Plural::select(language.toLatin1().constData(), n, forms), expected);
        const PluralForms sparse{"one", {}, {}, "other"};
        // With few and many empty, every expectation but "one" becomes "other". For Arabic 3 the
        // full set gives "few" and this one "other"; an empty result would mean that the category
        // was matched without looking at whether its form has a text.
        const QString sparseExpected = expected == QLatin1String("one") ? expected : "other";
        QCOMPARE(Plural::select(language.toLatin1().constData(), n, sparse), sparseExpected);
    }

    // English and Russian are decided without ICU: every whole number must land where ICU's
    // rules put it.
    void builtInPluralRulesAgreeWithIcu_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ru") << "ru";
    }

    void builtInPluralRulesAgreeWithIcu() {
        QFETCH(QString, language);
        UErrorCode status = U_ZERO_ERROR;
        // forLocale returns an object that the caller owns, so the unique_ptr frees it on every
        // way out, including the early returns hidden in the QVERIFY macros.
        const std::unique_ptr<icu::PluralRules> rules(
            icu::PluralRules::forLocale(icu::Locale(language.toLatin1().constData()), status));
        // Both conditions are needed before rules is used: the status reports a failed load, and
        // the pointer is what the lambda below dereferences.
        QVERIFY(U_SUCCESS(status) && rules);
        const auto icuCategory = [&](qint64 n) {
            // The cast chooses the double overload. The 32-bit integer one would cut large counts,
            // while a double holds whole numbers exactly up to the largest count tested here,
            // 9007199254740991, which is 2 to the 53rd minus 1.
            const icu::UnicodeString keyword = rules->select(double(n));
            if (keyword == icu::UnicodeString(u"one"))
                return Plural::Category::One;
            if (keyword == icu::UnicodeString(u"few"))
                return Plural::Category::Few;
            if (keyword == icu::UnicodeString(u"many"))
                return Plural::Category::Many;
            if (keyword == icu::UnicodeString(u"zero"))
                return Plural::Category::Zero;
            if (keyword == icu::UnicodeString(u"two"))
                return Plural::Category::Two;
            // ICU's remaining keyword is "other", so it needs no comparison of its own.
            return Plural::Category::Other;
        };
        QList<qint64> counts;
        // The run covers negative counts, every pair of last digits and the step past 1000.
        // Negative counts take the form of their absolute value in ICU, so -1 must agree with 1.
        for (qint64 n = -120; n <= 1250; ++n)
            counts.append(n);
        // The large counts probe numbers that do not fit narrower types. 4294967296 + 22 is
        // 4294967318, which ends in 18 and is many in Russian; cut to 32 bits it would be 22 and
        // wrongly come out as few.
        counts << 10011 << 10012 << 10021 << 100111 << 1000000 << 1000001 << 2147483647LL
               << 4294967296LL + 22 << 9007199254740991LL;
        for (const qint64 n : counts)
            QVERIFY2(Plural::category(language.toLatin1().constData(), n) == icuCategory(n),
                     qPrintable(QString::number(n)));
    }

    // A name starting with a language of the catalogue is read without ICU's alias data; it must
    // come out as ICU's canonical form would have it.
    void catalogueLanguagesMatchIcusCanonicalForm_data() {
        QTest::addColumn<QString>("locale");
        // The names mix case, both separators, a script, a region, a charset, keywords and a
        // variant. "enx" and "ruby" begin with the letters of a catalogue's language without being
        // that language, so matching the first two letters is not enough. "e" and "r" are shorter
        // than a code, and "_en" opens with a separator.
        for (const char* name : {"en", "ru", "EN", "Ru", "en_US", "en-GB", "ru_RU.UTF-8",
                                 "ru_UA.KOI8-U", "en_US@calendar=gregorian", "en_US_POSIX",
                                 "ru-Cyrl-RU", "eng", "rus", "enx", "ruby", "e", "r", "_en"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void catalogueLanguagesMatchIcusCanonicalForm() {
        QFETCH(QString, locale);
        // The expected value is computed by ICU at run time rather than written in the rows, so a
        // new name can be added to the list without working out its canonical form by hand.
        const icu::Locale canonical = icu::Locale::createCanonical(locale.toUtf8().constData());
        QString expected = QString::fromLatin1(canonical.getLanguage()).toLower();
        // normalizedLanguageCode reports Norwegian as "nb", as supportedLocales also requires, so
        // ICU's "no" is brought to the same code before comparing.
        if (expected == QLatin1String("no"))
            expected = QStringLiteral("nb");
        QCOMPARE(normalizedLanguageCode(locale), expected);
    }

    // The two numbers are inflected independently: 5 times in 22 days is "5 раз в 22 дня", many
    // for the first and few for the second. The month rows keep times at 1, because the month
    // phrase takes only a count.
    void periodPhrases_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en once a day") << "en"
                                       << "days" << 1 << 1 << "Once in a day";
        QTest::newRow("en 3 times a day") << "en"
                                          << "days" << 3 << 1 << "3 times in a day";
        QTest::newRow("en once in 3 days") << "en"
                                           << "days" << 1 << 3 << "Once in 3 days";
        QTest::newRow("en 2 in 21 days") << "en"
                                         << "days" << 2 << 21 << "2 times in 21 days";
        QTest::newRow("ru once a day") << "ru"
                                       << "days" << 1 << 1 << "Раз в день";
        QTest::newRow("ru 2 in 5 days") << "ru"
                                        << "days" << 2 << 5 << "2 раза в 5 дней";
        // 1 and 21 share the plural category one but not the phrase: 1 drops the number ("Раз в
        // день"), 21 keeps it ("Раз в 21 день"). The short wording must therefore depend on the
        // count being exactly 1, not on its category.
        QTest::newRow("ru once in 21 days") << "ru"
                                            << "days" << 1 << 21 << "Раз в 21 день";
        QTest::newRow("ru 5 in 22 days") << "ru"
                                         << "days" << 5 << 22 << "5 раз в 22 дня";
        QTest::newRow("en once a week") << "en"
                                        << "weeks" << 1 << 1 << "Once in a week";
        QTest::newRow("en 2 in 3 weeks") << "en"
                                         << "weeks" << 2 << 3 << "2 times in 3 weeks";
        QTest::newRow("ru once a week") << "ru"
                                        << "weeks" << 1 << 1 << "Раз в неделю";
        QTest::newRow("ru 3 in 2 weeks") << "ru"
                                         << "weeks" << 3 << 2 << "3 раза в 2 недели";
        QTest::newRow("ru once in 5 weeks") << "ru"
                                            << "weeks" << 1 << 5 << "Раз в 5 недель";
        QTest::newRow("ru once in 21 weeks") << "ru"
                                             << "weeks" << 1 << 21 << "Раз в 21 неделю";
        QTest::newRow("en monthly") << "en"
                                    << "month" << 1 << 1 << "Once in a month";
        QTest::newRow("en 3 months") << "en"
                                     << "month" << 1 << 3 << "Once in 3 months";
        QTest::newRow("ru monthly") << "ru"
                                    << "month" << 1 << 1 << "Раз в месяц";
        QTest::newRow("ru 2 months") << "ru"
                                     << "month" << 1 << 2 << "Раз в 2 месяца";
        QTest::newRow("ru 5 months") << "ru"
                                     << "month" << 1 << 5 << "Раз в 5 месяцев";
    }

    // The phrase column exists only in this test and selects the function to call. Anything other
    // than "days" or "weeks" goes to the month phrase, so a misspelt value in a row would be
    // tested as months.
    void periodPhrases() {
        QFETCH(QString, language);
        QFETCH(QString, phrase);
        QFETCH(int, times);
        QFETCH(int, count);
        QFETCH(QString, expected);
        const AppLocalizations& l10n = catalogue(language);
        QString actual;
        if (phrase == QLatin1String("days"))
            actual = AppLocalizationsX::periodTimesInDaysQ(l10n, times, count);
        else if (phrase == QLatin1String("weeks"))
            actual = AppLocalizationsX::periodTimesInWeeksQ(l10n, times, count);
        else
            actual = AppLocalizationsX::periodTimesInMonthQ(l10n, count);
        QCOMPARE(actual, expected);
    }

    // Days are numbered from 1 for Monday to 7 for Sunday. The second name is the form that
    // follows everyWeekOn: "Every week on Mondays", "Каждую неделю по понедельникам". Russian
    // needs a separate word for it, not just an added ending: "среда" becomes "средам".
    void weekdayNames_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dow");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("onName");
        QTest::newRow("en Monday") << "en" << 1 << "Monday"
                                   << "Mondays";
        QTest::newRow("en Wednesday") << "en" << 3 << "Wednesday"
                                      << "Wednesdays";
        QTest::newRow("en Sunday") << "en" << 7 << "Sunday"
                                   << "Sundays";
        QTest::newRow("ru Monday") << "ru" << 1 << "понедельник"
                                   << "понедельникам";
        QTest::newRow("ru Wednesday") << "ru" << 3 << "среда"
                                      << "средам";
        QTest::newRow("ru Saturday") << "ru" << 6 << "суббота"
                                     << "субботам";
        QTest::newRow("ru Sunday") << "ru" << 7 << "воскресенье"
                                   << "воскресеньям";
    }

    void weekdayNames() {
        QFETCH(QString, language);
        QFETCH(int, dow);
        QFETCH(QString, name);
        QFETCH(QString, onName);
        QCOMPARE(AppLocalizationsX::dayOfWeekName(catalogue(language), dow), name);
        QCOMPARE(AppLocalizationsX::onDayOfWeekName(catalogue(language), dow), onName);
    }

    // 0 and 8 are the nearest values outside 1 to 7. 0 matters most, since some calendars number
    // Sunday that way; here it is an error and not another name for 7.
    void weekdayOutOfRange_data() {
        QTest::addColumn<int>("dow");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        QTest::newRow("-1") << -1;
    }

    void weekdayOutOfRange() {
        QFETCH(int, dow);
        const auto& en = AppLocalizations::en();
        // Both functions must refuse the value by throwing, so a caller gets no blank or
        // neighbouring day's name from a bad number.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, AppLocalizationsX::dayOfWeekName(en, dow));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, AppLocalizationsX::onDayOfWeekName(en, dow));
    }

    // The language column is the normalized code, expected for unsupported locales too: "de_DE"
    // must become "de" before it is turned down. Region, charset, separator and case play no part
    // in the choice.
    void supportedLocales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("supported");
        QTest::newRow("en") << "en"
                            << "en" << true;
        QTest::newRow("ru") << "ru"
                            << "ru" << true;
        QTest::newRow("ru_RU") << "ru_RU"
                               << "ru" << true;
        QTest::newRow("ru-RU") << "ru-RU"
                               << "ru" << true;
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                                     << "en" << true;
        QTest::newRow("upper-case RU") << "RU"
                                       << "ru" << true;
        QTest::newRow("de") << "de"
                            << "de" << false;
        QTest::newRow("de_DE") << "de_DE"
                               << "de" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        // This row and those for "in", "ji", "jw" and "mo" use retired language codes, which must
        // come out as their present ones. None of them has a catalogue, so they test the
        // normalization alone.
        QTest::newRow("iw") << "iw"
                            << "he" << false;
        QTest::newRow("iw_IL") << "iw_IL"
                               << "he" << false;
        QTest::newRow("in") << "in"
                            << "id" << false;
        QTest::newRow("ji") << "ji"
                            << "yi" << false;
        QTest::newRow("jw") << "jw"
                            << "jv" << false;
        QTest::newRow("mo") << "mo"
                            << "ro" << false;
        QTest::newRow("no") << "no"
                            << "nb" << false;
    }

    void supportedLocales() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(bool, supported);
        QCOMPARE(normalizedLanguageCode(locale), language);
        QCOMPARE(isSupported(locale), supported);
        // The three functions have to agree: what isSupported accepts, the lookup must find, and
        // what it refuses, the lookup must reject. The early return keeps supported rows away from
        // the part that expects an exception.
        if (supported) {
            QCOMPARE(lookupAppLocalizations(locale).localeName(), language);
            return;
        }
        // Written as a try block because the message is checked as well as the type. QFAIL leaves
        // the test if the lookup returns normally, and an exception of another type is not caught
        // here and still fails the test.
        try {
            lookupAppLocalizations(locale);
            QFAIL("an unsupported locale gave a catalogue");
        } catch (const UnsupportedLocaleError& error) {
            // The message must quote the name as the caller gave it, not the normalized code: for
            // "iw_IL" it has to contain "iw_IL" in quotes, and "he" would not do. That lets a
            // reader of the error find the setting it came from.
            QVERIFY2(QString::fromUtf8(error.what()).contains('"' + locale + '"'), error.what());
        }
    }

    // Compares addresses, not contents: a lookup by a name with a region must hand out the shared
    // instance itself, since a copy would break comparison by address.
    void lookupGivesSharedCatalogues() {
        QCOMPARE(&lookupAppLocalizations("ru_RU"), &AppLocalizations::ru());
        QCOMPARE(&lookupAppLocalizations("en_GB"), &AppLocalizations::en());
    }

    // The order of preference is a supported choice, then a supported system language, then
    // English. For "ru_RU" with "fr" chosen, the choice has no catalogue and the system's Russian
    // wins; for "de_DE" alone nothing matches and English remains.
    void languageChoice_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German system") << "de_DE"
                                       << ""
                                       << "en";
        QTest::newRow("Russian system") << "ru_RU"
                                        << ""
                                        << "ru";
        QTest::newRow("English system") << "en_GB"
                                        << ""
                                        << "en";
        QTest::newRow("C locale") << "C"
                                  << ""
                                  << "en";
        QTest::newRow("choice beats system") << "ru_RU"
                                             << "en"
                                             << "en";
        QTest::newRow("choice on German system") << "de_DE"
                                                 << "ru"
                                                 << "ru";
        QTest::newRow("unsupported choice ignored") << "ru_RU"
                                                    << "fr"
                                                    << "ru";
    }

    void languageChoice() {
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        // The result is a bare language code, not the locale passed in: "en_GB" gives "en". It can
        // therefore be handed to the functions that take "en" or "ru".
        QCOMPARE(chooseLanguage(system, chosen), expected);
    }

    // Fixes the sizes, some words at known positions and the shape of every word. Positions matter
    // because the first word is the default one, so reordering the list changes what a new habit
    // shows.
    void lettersWords() {
        const QStringList ru = getLocalizedLetters("ru");
        const QStringList en = getLocalizedLetters("en");
        QCOMPARE(ru.size(), 11);
        QCOMPARE(en.size(), 7);
        QCOMPARE(ru.constFirst(), QStringLiteral("ЧЕМПИОН"));
        // Three rounds of seven: "ВПЕРЁД!", "КРЕПИСЬ" and "ЧЕМПИОН" make 21 characters. The
        // exclamation mark fills the seventh place of the first round, so dropping it as mere
        // punctuation would break the count.
        QCOMPARE(ru.at(3), QStringLiteral("ВПЕРЁД!КРЕПИСЬЧЕМПИОН"));
        QCOMPARE(en.constFirst(), QStringLiteral("TOPWORK"));
        QCOMPARE(en.at(5), QStringLiteral("TOPWORKFINEJOBAWESOME"));
        // Seven emoji, each stored as a surrogate pair, so size() is 14 while graphemeCount gives
        // 7. The line after this one requires both languages to end with the same word.
        QCOMPARE(ru.constLast(), QStringLiteral("😝😭😐🙂😊😁😜"));
        QCOMPARE(en.constLast(), ru.constLast());
        // A language without its own words gets the English list, so callers need no check before
        // asking.
        QCOMPARE(getLocalizedLetters("de"), en);

        // A habit has 21 steps by default, so every word fills them whole.
        for (const QString& word : ru + en) {
            // Counts graphemes so that the emoji word is measured as it is displayed. The
            // remainder must be 0, as in 21 % 7 for the three-round words.
            QVERIFY2(graphemeCount(word) % 7 == 0, qPrintable(word));
            // Emoji and punctuation have no upper case and pass through toUpper() unchanged, so
            // the check can cover every word without exceptions.
            QCOMPARE(word, word.toUpper());
        }
        // The default word of a new habit is one round of seven letters.
        QCOMPARE(graphemeCount(ru.constFirst()), 7);
        QCOMPARE(graphemeCount(en.constFirst()), 7);
    }

    // The Russian list is pinned by its size and both ends, the short English one in full. The
    // phrases are written without blanks, with a capital starting each word, and an unknown
    // language gets the English list here too.
    void motivationalPhrases() {
        const QStringList ru = getMotivationalPhrases("ru");
        QCOMPARE(ru.size(), 22);
        QCOMPARE(ru.constFirst(), QStringLiteral("УТебяПолучается"));
        QCOMPARE(ru.constLast(), QStringLiteral("ТыМожешьВсёИДажеБольше"));
        QCOMPARE(getMotivationalPhrases("en"),
                 QStringList({"YouAreTheBest", "StepToSuccess", "TheBestIsYetToCome"}));
        QCOMPARE(getMotivationalPhrases("de"), getMotivationalPhrases("en"));
    }

    // The function takes only the dark theme flag, so both languages share one image for each
    // theme.
    void demoImageFollowsThemeOnly() {
        QCOMPARE(getLocalizedDemoImage(false), QStringLiteral("assets/demo.webp"));
        QCOMPARE(getLocalizedDemoImage(true), QStringLiteral("assets/demo_dark.webp"));
    }

private:
    // Turns a row's key into an accessor for both plural tests. An unlisted key would give a null
    // pointer, and the tests call the result at once, so every key used in their rows must have an
    // entry here.
    static PluralGetter pluralGetter(const QString& key) {
        static const QHash<QString, PluralGetter> getters{
            {"pluralInDays", &AppLocalizations::pluralInDays},
            {"pluralInWeeks", &AppLocalizations::pluralInWeeks},
            {"pluralTimes", &AppLocalizations::pluralTimes},
            {"pluralInMonth", &AppLocalizations::pluralInMonth},
        };
        return getters.value(key);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file included below
// holds the meta-object code for the class; it has to be included here because the class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_applocalizations.moc"
