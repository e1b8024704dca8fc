/*
 * Declares the Russian catalogue, whose fixed texts go to the base at construction, leaving the
 * locale name, composed sentences and counted words to the overrides.
 */
#pragma once

#include "l10n/applocalizations.h"

// The Russian catalogue.
class AppLocalizationsRu final : public AppLocalizations {
public:
    AppLocalizationsRu();

    QString localeName() const override;

    QString motivationIs(const QString& motivation) const override;
    QString resetMessage(const QString& penalty) const override;

    QString pluralInDays(qint64 n) const override;
    QString pluralInWeeks(qint64 n) const override;
    QString pluralTimes(qint64 n) const override;
    QString pluralInMonth(qint64 n) const override;
};
