/*
 * Switches between two catalogue wrappers made once in the constructor. apply() moves m_l10n and
 * m_texts together, so texts built in C++ and texts bound in QML stay in one language.
 */
#include "l10nbridge.h"

#include "appcontext.h"

#include <QLocale>

CatalogueTexts::CatalogueTexts(const AppLocalizations& l10n, QObject* parent)
    : QObject(parent)
    , m_l10n(l10n) {}

L10nBridge::L10nBridge(QObject* parent)
    : QObject(parent)
    , m_english(new CatalogueTexts(AppLocalizations::en(), this))
    , m_russian(new CatalogueTexts(AppLocalizations::ru(), this)) {
    // Sets m_l10n before anyone can call current(), which dereferences it unchecked.
    apply(QString());
}

L10nBridge* L10nBridge::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    return context ? context->l10n() : nullptr;
}

QString L10nBridge::motivationIs(const QString& motivation) const {
    return m_l10n->motivationIs(motivation);
}

QString L10nBridge::resetMessage(const QString& penalty) const {
    return m_l10n->resetMessage(penalty);
}

void L10nBridge::setLocale(const QString& languageCode) {
    const AppLocalizations* before = m_l10n;
    apply(languageCode);
    // Compared by address: choosing the language already in force emits nothing.
    if (m_l10n != before)
        Q_EMIT changed();
}

void L10nBridge::apply(const QString& chosen) {
    m_l10n = &lookupAppLocalizations(chooseLanguage(QLocale::system().name(), chosen));
    m_texts = m_l10n == &AppLocalizations::ru() ? m_russian : m_english;
}
