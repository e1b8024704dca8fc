#pragma once

#include "domain/notificationsfacade.h"
#include "domain/storage.h"
#include "domain/storagejson.h"
#include "platform/env.h"
#include "platform/services.h"

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class AppLocalizations;

// How a restore ended.
enum class RestoreDumpResult { SUCCESS, VERSIONS_CONFLICT, ERROR, CANCELLED };

namespace RestoreDumpResultX {

// The transient message shown for the result; none for CANCELLED, which the user chose.
std::optional<QString> message(RestoreDumpResult result, const AppLocalizations& l10n);
// "RestoreDumpResult.SUCCESS" and so on: the form analytics reports.
QString name(RestoreDumpResult result);

} // namespace RestoreDumpResultX

// Saves every stored key as one scrambled backup text through the platform's channel, and
// restores such a text made by the same build.
class DumpManager {
public:
    static inline const QString versionCodeMember = QStringLiteral("dump_version_code");

    DumpManager(std::shared_ptr<DumpChannel> dumpChannel, std::shared_ptr<Storage> storage,
                PackageInfo packageInfo, std::shared_ptr<NotificationsFacade> notificationsFacade);

    // The backup text of the store as it is now; a value of another kind than its key's, which
    // reads as absent, is saved as absent.
    QString buildDump() const;
    // Hands the backup text to the channel; `done` (may be empty) hears once how the save ended.
    // A channel that throws is logged and reported as FAILED.
    void sendDump(const QString& title, DumpChannel::Saved done = {}) const;

    // Completes the question asked by `Confirm`: true to go on with the restore.
    using Answer = std::function<void(bool)>;
    // Asks the user; may answer at once or later. Only the first answer counts, and one that
    // never comes leaves the store as it is.
    using Confirm = std::function<void(Answer)>;
    using Done = std::function<void(RestoreDumpResult)>;

    // Picks a backup from the channel and, once the user confirms, writes all its keys to the
    // store. The channel may also hand over a daily copy of the store (its plain JSON object),
    // which is checked, confirmed and written the same way but carries no version to compare.
    // Blanks and line breaks in a backup text are ignored. Every value is checked before the
    // user is asked, the stored lists included (they must read as a load reads them), so any
    // result but SUCCESS leaves the store untouched. Never throws: failures are logged and end
    // as ERROR. `done` hears the result once; the channel and the answer may come after this
    // object is gone.
    void restoreDump(Confirm confirm, Done done) const;
    // The same with a question answered at once; only for a channel that answers at once (a
    // later answer counts as ERROR).
    RestoreDumpResult restoreDump(const std::function<bool()>& confirm) const;

private:
    std::shared_ptr<DumpChannel> m_dumpChannel;
    std::shared_ptr<Storage> m_storage;
    PackageInfo m_packageInfo;
    std::shared_ptr<NotificationsFacade> m_notificationsFacade;
};
