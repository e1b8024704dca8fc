/*
 * Supplies the tracker's rules as text in Russian or English, and the address of a demo picture.
 * The text is not stored: each read asks the catalogue which language is in force and converts the
 * matching constant. A change reported by the bridge is passed on as textChanged, which makes QML
 * bindings read the text again.
 */
#include "productdescription.h"

#include "appcontext.h"
#include "l10n/applocalizations.h"
#include "l10nbridge.h"

namespace {

// clang-format off
const char* const english =
    "Top Work will help you in motivation to form good habits achieving high results.\n\n"
    "Write down the new habit you want begin to form, a reward for achieving a goal that will be "
    "your motivation and penalty for skipping a habit:\n"
    "1. At the designated time open a new letter fulfilling the habit.\n"
    "2. If you have not fulfilled the habit, then you either reset the progress and start again, "
    "or open the rest of the letters, but not open gray letters will remind that you should not "
    "skip the habit.\n"
    "3. Get to the words Top Work!\n\n"
    "Next levels:\n"
    "* Double Top Work!\n"
    "* Triple Top Work!\n\n"
    "Upon completion, indulge yourself with a well-deserved reward and don't break the habit. "
    "You are doing a Top Work!";

// Adjacent literals join with nothing between them, so a piece that breaks off mid-sentence must
// end in its own space; only \n starts a new line.
const char* const russian =
    "Top Work поможет Вам в формировании хороших привычек и достижении высоких результатов.\n\n"
    "Запишите привычку, которую Вы хотите начать формировать, а также приятное вознаграждение за "
    "достижение цели и штраф за невыполнение:\n"
    "1. В назначенное время открывайте новую букву, выполняя привычку.\n"
    "2. Если Вы не выполнили привычку, то Вы либо сбрасываете всё и начинаете заново, либо "
    "открываете остальные буквы, но не открытые серые буквы будут для Вас напоминанием, что "
    "привычку пропускать не стоит.\n"
    "3. Доберитесь до слова \"Чемпион\"!\n\n"
    "Следующие уровни:\n"
    "* Двойной Чемпион!\n"
    "* Тройной Чемпион!\n\n"
    "По завершении порадуйте себя заслуженной наградой и не бросайте привычку. Вы делаете "
    "хорошую работу и Вы ЧЕМПИОН!";
// clang-format on

} // namespace

ProductDescription::ProductDescription(L10nBridge* l10n, QObject* parent)
    : QObject(parent)
    , m_l10n(l10n) {
    // Without a bridge there is nothing to follow, so textChanged is never emitted.
    if (m_l10n)
        connect(m_l10n, &L10nBridge::changed, this, &ProductDescription::textChanged);
}

ProductDescription* ProductDescription::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    // Made without a parent: the QML engine owns the singleton that create returns.
    return new ProductDescription(context ? context->l10n() : nullptr);
}

QString ProductDescription::text() const {
    return textIn(catalogueOf(m_l10n).isRussian());
}

QString ProductDescription::textIn(bool russian) {
    // The parameter hides the constant of the same name, so :: is needed to reach the text. The
    // literals must be UTF-8, or the Cyrillic letters would come out garbled.
    return QString::fromUtf8(russian ? ::russian : english);
}

QUrl ProductDescription::picture(bool dark) const {
    // The prefix makes the image's path an address in the program's embedded resources.
    return QUrl(QStringLiteral("qrc:/") + getLocalizedDemoImage(dark));
}
