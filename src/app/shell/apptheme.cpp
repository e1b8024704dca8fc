/*
 * Keeps a copy of the dark flag and the scheme index, and works the colours out from that index at
 * each read. A user's change is logged, saved to the state and then read back by reload(), which
 * signals the screens. Without a state nothing is saved, so read() falls back to light and scheme
 * 0 and a toggle has no lasting effect.
 */
#include "apptheme.h"

#include "appcontext.h"
#include "entity/colorschemes.h"
#include "l10nbridge.h"

namespace {
// Flags are logged as texts with the same q_ prefix as the scheme index, where 3 becomes "q_3".
QString q(bool value) {
    return value ? QStringLiteral("q_true") : QStringLiteral("q_false");
}
} // namespace

AppTheme::AppTheme(TheState* state, std::shared_ptr<Analytics> analytics, L10nBridge* l10n,
                   QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_analytics(std::move(analytics))
    , m_l10n(l10n) {
    read();
}

AppTheme* AppTheme::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    return context ? context->theme() : nullptr;
}

void AppTheme::logEvent(const QString& name, const AnalyticsParams& parameters) {
    if (m_analytics)
        m_analytics->logEvent(name, parameters);
}

QColor AppTheme::primary() const {
    return QColor::fromRgba(colorSchemeAt(m_colorSchemeIndex).primary.primary);
}

QColor AppTheme::accent() const {
    return QColor::fromRgba(colorSchemeAt(m_colorSchemeIndex).accent.primary);
}

int AppTheme::colorSchemesCount() {
    // The leading :: reaches the global constant; the bare name would mean this function.
    return ::colorSchemesCount;
}

QColor AppTheme::schemePrimary(int index) const {
    return QColor::fromRgba(colorSchemeAt(index).primary.primary);
}

QColor AppTheme::primaryShade(int shade) const {
    const ColorSwatch& swatch = colorSchemeAt(m_colorSchemeIndex).primary;
    return QColor::fromRgba(swatch.shade(shade).value_or(swatch.primary));
}

void AppTheme::read() {
    m_dark = m_state && m_state->getIsDark();
    m_colorSchemeIndex = m_state ? m_state->getColorSchemeIndex() : 0;
}

void AppTheme::reload() {
    read();
    // Bindings get the new values before the root is built again.
    Q_EMIT changed();
    Q_EMIT rebuilt();
}

void AppTheme::setLocale(const QString& languageCode) {
    m_locale = languageCode;
    // The bridge switches first, so that screens built on rebuilt() already read the new
    // catalogue.
    if (m_l10n)
        m_l10n->setLocale(languageCode);
    Q_EMIT changed();
    Q_EMIT rebuilt();
}

void AppTheme::toggleDarkTheme() {
    // The logged value is the target: leaving dark logs "q_false".
    const bool makeDark = !m_dark;
    logEvent(QStringLiteral("toggleDarkTheme"), {{QStringLiteral("makeDark"), q(makeDark)}});
    if (m_state)
        m_state->saveIsDark(makeDark);
    reload();
}

void AppTheme::setColorSchemeIndex(int index) {
    logEvent(QStringLiteral("setColorSchemeIndex"),
             {{QStringLiteral("colorSchemeIndex"), QStringLiteral("q_%1").arg(index)}});
    if (m_state)
        m_state->saveColorSchemeIndex(index);
    reload();
}
