#pragma once

#include "l10n/applocalizations.h"

#include <QObject>
#include <QQmlEngine>

// One property per plain text, expanded from the catalogue's rows; moc expands the macro as well.
#define TOPWORK_CATALOGUE_PROPERTY(accessor, key, english, russian)                                \
    Q_PROPERTY(QString key READ accessor CONSTANT)
#define TOPWORK_CATALOGUE_GETTER(accessor, key, english, russian)                                  \
    QString accessor() const {                                                                     \
        return m_l10n.accessor();                                                                  \
    }

// The plain texts of one catalogue as constant properties, so that a binding reads one text
// (`L10n.t.habitEdited`) rather than a copy of the whole catalogue, and qmllint knows every key.
// A language change hands out the other language's object instead of changing this one.
class CatalogueTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_PROPERTY)
public:
    CatalogueTexts(const AppLocalizations& l10n, QObject* parent);

    const AppLocalizations& catalogue() const { return m_l10n; }

    TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_GETTER)

private:
    const AppLocalizations& m_l10n;
};

#undef TOPWORK_CATALOGUE_PROPERTY
#undef TOPWORK_CATALOGUE_GETTER

// The message catalogue of the current language, for every screen: `L10n.t.habitEdited`, and
// `L10n.ru ? "Планы" : "Plans"` for the fixed text pairs outside the catalogue (a binding must
// read a property of the bridge, not only call it, to follow a change of language).
class L10nBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(L10n)
    QML_SINGLETON
    Q_PROPERTY(CatalogueTexts* t READ texts NOTIFY changed)
    Q_PROPERTY(QString localeName READ localeName NOTIFY changed)
    Q_PROPERTY(bool ru READ isRussian NOTIFY changed)
public:
    // Starts in the system's language. Not default-constructible on purpose: QML would make its
    // own singleton with a default constructor instead of taking the context's from create().
    explicit L10nBridge(QObject* parent);
    // The catalogue of the engine's context.
    static L10nBridge* create(QQmlEngine* engine, QJSEngine*);

    // The catalogue in force, for C++ that builds texts.
    const AppLocalizations& current() const { return *m_l10n; }

    CatalogueTexts* texts() const { return m_texts; }
    QString localeName() const { return m_l10n->localeName(); }
    bool isRussian() const { return m_l10n->isRussian(); }

    // For C++ that builds texts on demand; QML reads `ru` instead, so that bindings follow.
    QString pick(const QString& english, const QString& russian) const {
        return isRussian() ? russian : english;
    }
    Q_INVOKABLE QString motivationIs(const QString& motivation) const;
    Q_INVOKABLE QString resetMessage(const QString& penalty) const;
    // The language chosen in the settings; an empty code returns to the system's language.
    Q_INVOKABLE void setLocale(const QString& languageCode);

Q_SIGNALS:
    void changed();

private:
    void apply(const QString& chosen);

    const AppLocalizations* m_l10n = nullptr;
    // One object per language, made once: bindings keep the wrapper the engine made for it.
    CatalogueTexts* const m_english;
    CatalogueTexts* const m_russian;
    CatalogueTexts* m_texts = nullptr;
};
