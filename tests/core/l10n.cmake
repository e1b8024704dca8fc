# l10n tests
