#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <exception>
#include <optional>

// A feature flag with its release and debug defaults. Flags are equal when their names are.
struct Feature {
    QString name;
    bool enabledInRelease = false;
    bool enabledInDebug = false;

    friend bool operator==(const Feature& a, const Feature& b) { return a.name == b.name; }

    static const Feature CHANGE_TODAY;
    static const Feature DUMP;
    static const Feature LOCALE_SETTING;
    static const Feature ANIMATE_EXPAND;
    static const Feature STORIES;
    static const Feature IAU_ASK_DOWNLOAD;
    static const Feature DESKTOP_WINDOWS;

    // Every flag, in the order the debug screen lists them.
    static const QList<Feature>& values();
    static std::optional<Feature> byName(const QString& name);
};

inline size_t qHash(const Feature& feature, size_t seed = 0) { return qHash(feature.name, seed); }

// Refusal of an override in a release build; it carries no message.
class FeatureOverrideRefused final : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

// Answers whether a feature is on: an override when set, else the default of the build kind.
class FeatureManager {
public:
    explicit FeatureManager(bool isRelease) : isRelease(isRelease) {}

    bool isFeatureOn(const Feature& feature) const;
    // Throws FeatureOverrideRefused in a release build.
    void override(const Feature& feature, bool value);

    const bool isRelease;

private:
    QHash<Feature, bool> m_overrides;
};
