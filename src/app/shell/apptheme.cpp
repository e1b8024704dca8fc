#include "apptheme.h"

#include "appcontext.h"
#include "entity/colorschemes.h"
#include "l10nbridge.h"

namespace {
QString q(bool value) { return value ? QStringLiteral("q_true") : QStringLiteral("q_false"); }

void logEvent(const QString& name, const AnalyticsParams& parameters) {
    if (AppContext* context = AppContext::instance(); context && context->di())
        context->di()->analytics()->logEvent(name, parameters);
}
} // namespace

AppTheme::AppTheme() { read(); }

AppTheme* AppTheme::instance() {
    static AppTheme* theme = new AppTheme();
    return theme;
}

AppTheme* AppTheme::create(QQmlEngine*, QJSEngine*) {
    AppTheme* theme = instance();
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

QColor AppTheme::primary() const {
    return QColor::fromRgba(colorSchemeAt(m_colorSchemeIndex).primary.primary);
}

QColor AppTheme::accent() const {
    return QColor::fromRgba(colorSchemeAt(m_colorSchemeIndex).accent.primary);
}

QColor AppTheme::primaryShade(int shade) const {
    const ColorSwatch& swatch = colorSchemeAt(m_colorSchemeIndex).primary;
    return QColor::fromRgba(swatch.shade(shade).value_or(swatch.primary));
}

void AppTheme::read() {
    // Before start-up has built the state (a bare QML test) the defaults stand.
    const TheState* state = AppContext::instance() ? AppContext::instance()->state() : nullptr;
    m_dark = state && state->getIsDark();
    m_colorSchemeIndex = state ? state->getColorSchemeIndex() : 0;
}

void AppTheme::reload() {
    read();
    Q_EMIT changed();
    Q_EMIT rebuilt();
}

void AppTheme::setLocale(const QString& languageCode) {
    m_locale = languageCode;
    L10nBridge::instance()->setLocale(languageCode);
    Q_EMIT changed();
    Q_EMIT rebuilt();
}

void AppTheme::toggleDarkTheme() {
    const bool makeDark = !m_dark;
    logEvent(QStringLiteral("toggleDarkTheme"), {{QStringLiteral("makeDark"), q(makeDark)}});
    if (TheState* state = AppContext::instance() ? AppContext::instance()->state() : nullptr)
        state->saveIsDark(makeDark);
    reload();
}

void AppTheme::setColorSchemeIndex(int index) {
    logEvent(QStringLiteral("setColorSchemeIndex"),
             {{QStringLiteral("colorSchemeIndex"), QStringLiteral("q_%1").arg(index)}});
    if (TheState* state = AppContext::instance() ? AppContext::instance()->state() : nullptr)
        state->saveColorSchemeIndex(index);
    reload();
}
