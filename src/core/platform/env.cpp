#include "env.h"

#include "startup/logutil.h"

QString FlavorX::toString(Flavor flavor) {
    switch (flavor) {
    case Flavor::PROD:
        return QStringLiteral("Flavor.PROD");
    }
    return {};
}

QString FlavorX::visibleName(Flavor flavor) {
    switch (flavor) {
    case Flavor::PROD:
        return {};
    }
    return {};
}

Env EnvProvider::provide() {
    return provide(QStringLiteral(TOPWORK_ANALYTICS_DEV_INPUT), QStringLiteral(TOPWORK_FLAVOR_INPUT));
}

Env EnvProvider::provide(const QString& analyticsDevInput, const QString& flavorInput) {
    // Every flavor text maps to PROD, the only flavor there is. Analytics events are marked as
    // coming from developers only in non-production flavors, so the production build never is.
    const Flavor flavor = Flavor::PROD;
    const bool analyticsDev = analyticsDevInput == QLatin1String("true") && flavor != Flavor::PROD;
    LogUtil::d(QStringLiteral("isAnalyticsDev=%1; flavorString=%2; flavor=%3")
                   .arg(analyticsDevInput, flavorInput, FlavorX::toString(flavor)));
    return Env{analyticsDev, flavor};
}
