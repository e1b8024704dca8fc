/*
 * Defines the feature flags with their defaults and resolves them: an override wins, and since a
 * release build refuses overrides, the defaults alone decide there.
 */
#include "features.h"

// The two booleans are the release default, then the debug default.
const Feature Feature::CHANGE_TODAY{QStringLiteral("CHANGE_TODAY"), false, false};
// The desktop saves and restores backups as files, so the backup entries are shown everywhere.
const Feature Feature::DUMP{QStringLiteral("DUMP"), true, true};
const Feature Feature::LOCALE_SETTING{QStringLiteral("LOCALE_SETTING"), false, true};
const Feature Feature::ANIMATE_EXPAND{QStringLiteral("ANIMATE_EXPAND"), true, true};
const Feature Feature::STORIES{QStringLiteral("STORIES"), false, false};
const Feature Feature::IAU_ASK_DOWNLOAD{QStringLiteral("IAU_ASK_DOWNLOAD"), false, false};
const Feature Feature::DESKTOP_WINDOWS{QStringLiteral("DESKTOP_WINDOWS"), true, true};

const QList<Feature>& Feature::values() {
    // Copies the constants above on the first call, so that call must come after they are
    // constructed. A flag left out of this list is not found by byName.
    static const QList<Feature> all{CHANGE_TODAY, DUMP,    LOCALE_SETTING, ANIMATE_EXPAND,
                                    STORIES,      IAU_ASK_DOWNLOAD, DESKTOP_WINDOWS};
    return all;
}

std::optional<Feature> Feature::byName(const QString& name) {
    for (const Feature& feature : values())
        if (feature.name == name)
            return feature;
    return std::nullopt;
}

bool FeatureManager::isFeatureOn(const Feature& feature) const {
    auto it = m_overrides.constFind(feature);
    if (it != m_overrides.constEnd())
        return *it;
    return isRelease ? feature.enabledInRelease : feature.enabledInDebug;
}

// Setting the same flag again replaces its earlier override.
void FeatureManager::override(const Feature& feature, bool value) {
    if (isRelease)
        throw FeatureOverrideRefused();
    m_overrides.insert(feature, value);
}
