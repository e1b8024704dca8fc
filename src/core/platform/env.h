#pragma once

#include <QString>

// Build flavors; the standard build knows only PROD.
enum class Flavor { PROD };

namespace FlavorX {
// "Flavor.PROD"
QString toString(Flavor flavor);
// Appended to the application name wherever it is shown; empty for PROD.
QString visibleName(Flavor flavor);
} // namespace FlavorX

// The build-time environment.
struct Env {
    bool isAnalyticsDev = false;
    Flavor flavor = Flavor::PROD;
};

// Turns the build-time inputs into the environment record.
class EnvProvider {
public:
    static Env provide();
    // The same from explicit inputs, so the rule can be checked for any input.
    static Env provide(const QString& analyticsDevInput, const QString& flavorInput);
};

// Version of the running build.
struct PackageInfo {
    QString versionName;
    qint64 versionCode = 0;

    friend bool operator==(const PackageInfo&, const PackageInfo&) = default;
};
