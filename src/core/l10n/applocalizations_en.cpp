/*
 * Holds the English wording: the column of plain texts taken from the catalogue rows, and the
 * sentences and plural phrases that need an argument. The column is handed to the base class,
 * which reads plain texts from it by index. The plural methods supply only the word forms and
 * leave the choice between them to Plural::countWithWord.
 */
#include "l10n/applocalizations_en.h"

#include "l10n/plural.h"

namespace {

const AppLocalizations::Texts& column() {
#define TOPWORK_CATALOGUE_COLUMN(accessor, key, english, russian) QStringLiteral(english),
    // The base class keeps a reference to this array, not a copy, so it has to be static.
    // Expanding the rows in order puts each text at the index of its CatalogueKey.
    static const AppLocalizations::Texts texts{TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_COLUMN)};
#undef TOPWORK_CATALOGUE_COLUMN
    return texts;
}

} // namespace

AppLocalizationsEn::AppLocalizationsEn()
    : AppLocalizations(column()) {}

QString AppLocalizationsEn::localeName() const {
    return QStringLiteral("en");
}

QString AppLocalizationsEn::motivationIs(const QString& motivation) const {
    return QStringLiteral("Motivation is ") + motivation;
}

QString AppLocalizationsEn::resetMessage(const QString& penalty) const {
    return QStringLiteral("You reset the habit and your penalty is ") + penalty +
           QStringLiteral(". It will be on your conscience.");
}

QString AppLocalizationsEn::pluralInDays(qint64 n) const {
    // English fills only the first and last forms: 1 gives "1 day", while 0 and 2 give "0 days"
    // and "2 days".
    return Plural::countWithWord("en", n, {QStringLiteral("day"), {}, {}, QStringLiteral("days")});
}

QString AppLocalizationsEn::pluralInWeeks(qint64 n) const {
    return Plural::countWithWord("en", n,
                                 {QStringLiteral("week"), {}, {}, QStringLiteral("weeks")});
}

QString AppLocalizationsEn::pluralTimes(qint64 n) const {
    return Plural::countWithWord("en", n,
                                 {QStringLiteral("time"), {}, {}, QStringLiteral("times")});
}

QString AppLocalizationsEn::pluralInMonth(qint64 n) const {
    return Plural::countWithWord("en", n,
                                 {QStringLiteral("month"), {}, {}, QStringLiteral("months")});
}
