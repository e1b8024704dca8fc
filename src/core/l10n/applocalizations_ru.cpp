/*
 * Supplies the Russian side of the catalogue: fixed texts come from the shared rows, while
 * sentences with a value inside are joined here. Counted words go through Plural, which picks the
 * form by the number's last digits and puts the number in front.
 */
#include "l10n/applocalizations_ru.h"

#include "l10n/plural.h"

namespace {

const AppLocalizations::Texts& column() {
#define TOPWORK_CATALOGUE_COLUMN(accessor, key, english, russian) QStringLiteral(russian),
    // Filled by position in row order, on the first call; being static, it outlives the
    // constructor that passes it on.
    static const AppLocalizations::Texts texts{TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_COLUMN)};
#undef TOPWORK_CATALOGUE_COLUMN
    return texts;
}

} // namespace

AppLocalizationsRu::AppLocalizationsRu()
    : AppLocalizations(column()) {}

QString AppLocalizationsRu::localeName() const {
    return QStringLiteral("ru");
}

QString AppLocalizationsRu::motivationIs(const QString& motivation) const {
    return QStringLiteral("Мотивация: ") + motivation;
}

QString AppLocalizationsRu::resetMessage(const QString& penalty) const {
    return QStringLiteral("Вы сбросили привычку, и Ваш штраф это ") + penalty +
           QStringLiteral(". Выполнение штрафа будет на Вашей совести.");
}

// 21 gives "21 день", 22 "22 дня", but 11 and 12 take "дней".
QString AppLocalizationsRu::pluralInDays(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("день"), QStringLiteral("дня"),
                                  QStringLiteral("дней"), QStringLiteral("дней")});
}

QString AppLocalizationsRu::pluralInWeeks(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("неделю"), QStringLiteral("недели"),
                                  QStringLiteral("недель"), QStringLiteral("недель")});
}

// Only the few form differs: "3 раза", yet "1 раз" and "13 раз".
QString AppLocalizationsRu::pluralTimes(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("раз"), QStringLiteral("раза"),
                                  QStringLiteral("раз"), QStringLiteral("раз")});
}

QString AppLocalizationsRu::pluralInMonth(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("месяц"), QStringLiteral("месяца"),
                                  QStringLiteral("месяцев"), QStringLiteral("месяцев")});
}
