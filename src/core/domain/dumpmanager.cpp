#include "dumpmanager.h"

#include "domain/crypto.h"
#include "domain/repo.h"
#include "l10n/applocalizations.h"
#include "startup/logutil.h"

#include <QList>
#include <algorithm>
#include <limits>
#include <variant>

using json = nlohmann::ordered_json;

namespace RestoreDumpResultX {

std::optional<QString> message(RestoreDumpResult result, const AppLocalizations& l10n) {
    switch (result) {
    case RestoreDumpResult::SUCCESS:
        return l10n.dumpRestoreSuccess();
    case RestoreDumpResult::VERSIONS_CONFLICT:
        return l10n.dumpRestoreVersionsConflict();
    case RestoreDumpResult::ERROR:
        return l10n.dumpRestoreError();
    case RestoreDumpResult::CANCELLED:
        return std::nullopt;
    }
    return std::nullopt;
}

QString name(RestoreDumpResult result) {
    switch (result) {
    case RestoreDumpResult::SUCCESS:
        return QStringLiteral("RestoreDumpResult.SUCCESS");
    case RestoreDumpResult::VERSIONS_CONFLICT:
        return QStringLiteral("RestoreDumpResult.VERSIONS_CONFLICT");
    case RestoreDumpResult::ERROR:
        return QStringLiteral("RestoreDumpResult.ERROR");
    case RestoreDumpResult::CANCELLED:
        return QStringLiteral("RestoreDumpResult.CANCELLED");
    }
    return {};
}

} // namespace RestoreDumpResultX

namespace {

// A backup text that cannot be restored.
class DumpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Values = QList<std::optional<StorageValue>>;

void logFailure(const char* operation, const char* what) {
    LogUtil::d(QStringLiteral("DumpManager.%1 failed: %2")
                   .arg(QLatin1String(operation), QString::fromUtf8(what)));
}

bool sameVersionCode(const json& code, qint64 versionCode) {
    if (code.is_number_unsigned())
        return versionCode >= 0 &&
               code.get<std::uint64_t>() == static_cast<std::uint64_t>(versionCode);
    return code.get<std::int64_t>() == versionCode;
}

// Reads the values of every stored key from a backup's JSON object into `values`, in the order
// of StorageKeys::all. Throws when a value cannot be restored.
void readValues(const json& dump, Values& values) {
    // Every value is read before any is written: a backup that fails halfway must not leave a
    // store that is half old, half new.
    values.clear();
    for (const QString& key : StorageKeys::all) {
        const auto member = dump.find(key.toStdString());
        if (member == dump.end()) {
            values.append(std::nullopt);
            continue;
        }
        std::optional<StorageValue> value;
        try {
            value = storageValueFromJson(*member);
        } catch (const StorageError& e) {
            throw DumpError(key.toStdString() + ": " + e.what());
        }
        // A value of another kind than the key's would read as absent later: a counter that is
        // not an integer restarts at 1 and hands out ids that are taken.
        if (value && StorageKeys::kindOf(key) != storageKindOf(*value))
            throw DumpError(key.toStdString() + ": a " + storageKindName(storageKindOf(*value)) +
                            " where a " + storageKindName(*StorageKeys::kindOf(key)) + " belongs");
        values.append(value);
    }
    // Lists the next load could not read would be set aside by it, and the restore would have
    // replaced the habits on this device with nothing. They are read as a load reads them,
    // older formats migrated, from a copy, so that the check writes nothing (a migration draws
    // reminder ids).
    auto copy = std::make_shared<StorageMap>();
    for (qsizetype i = 0; i < StorageKeys::all.size(); ++i)
        copy->setValue(StorageKeys::all.at(i), values.at(i));
    const Repo repo(copy);
    const auto check = [](const QString& key, const auto& read) {
        try {
            read();
        } catch (const std::exception& e) {
            const std::string what = e.what();
            throw DumpError(key.toStdString() + ": " +
                            (what.empty() ? std::string("unknown kind of record") : what));
        }
    };
    check(StorageKeys::habits, [&] { repo.getHabits(); });
    check(StorageKeys::futureHabits, [&] { repo.getFutureHabits(); });
}

// A daily copy of the store is the store's own JSON object; a backup text is made of the
// scrambler's letters and digits only, so the first visible character tells them apart.
bool isStoreCopy(const QString& text) {
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        return c == QLatin1Char('{');
    }
    return false;
}

// Reads a picked backup up to the point where only the user's answer is missing. Fills `values`
// and returns none when the backup can be restored; otherwise the result. Throws on a text that
// cannot be read.
std::optional<RestoreDumpResult> readDump(const QString& text, qint64 versionCode, Values& values) {
    if (isStoreCopy(text)) {
        // A copy of this program's store, made by whichever build: it carries no version code,
        // and its stored lists carry their own format version, which loading migrates.
        const json store = JsonRead::parse(text);
        if (!store.is_object())
            throw DumpError("The store copy is not a JSON object");
        // Any JSON file may be picked. One without a single key of the program is not a copy of
        // its store, and restoring it would only remove every value.
        if (std::none_of(StorageKeys::all.cbegin(), StorageKeys::all.cend(),
                         [&](const QString& key) { return store.contains(key.toStdString()); }))
            throw DumpError("The JSON object holds none of the program's keys");
        readValues(store, values);
        return std::nullopt;
    }

    // Blanks are no characters of a backup: line breaks that an editor or a mail program added
    // go, and the rest is read as it was saved.
    QString printable = text;
    printable.removeIf([](QChar c) { return c.isSpace(); });
    const json dump = JsonRead::parse(Crypto::decryptPrintable(printable).toUtf8());
    if (!dump.is_object())
        throw DumpError("The backup is not a JSON object");

    // A missing code is another build's as well; JSON null stands for "absent" throughout.
    const auto code = dump.find(DumpManager::versionCodeMember.toStdString());
    const bool hasCode = code != dump.end() && !code->is_null();
    if (hasCode && !code->is_number_integer())
        throw DumpError(std::string("The backup's version code is not an integer but ") +
                        code->type_name());
    if (!hasCode || !sameVersionCode(*code, versionCode)) {
        LogUtil::d(QStringLiteral("DumpManager.restoreDump: the backup's version code %1 is not %2")
                       .arg(!hasCode                     ? QStringLiteral("none")
                            : code->is_number_unsigned() ? QString::number(code->get<quint64>())
                                                         : QString::number(code->get<qint64>()),
                            QString::number(versionCode)));
        return RestoreDumpResult::VERSIONS_CONFLICT;
    }
    readValues(dump, values);
    return std::nullopt;
}

RestoreDumpResult writeDump(Storage& storage, NotificationsFacade& facade, const Values& values) {
    try {
        // Reminders already on screen belong to habits the restore replaces.
        facade.cancelAllShownNotifications();
        for (qsizetype i = 0; i < StorageKeys::all.size(); ++i)
            storage.setValue(StorageKeys::all.at(i), values.at(i));
        return RestoreDumpResult::SUCCESS;
    } catch (const std::exception& e) {
        logFailure("restoreDump", e.what());
    } catch (...) {
        logFailure("restoreDump", "unknown error");
    }
    return RestoreDumpResult::ERROR;
}

} // namespace

DumpManager::DumpManager(std::shared_ptr<DumpChannel> dumpChannel, std::shared_ptr<Storage> storage,
                         PackageInfo packageInfo,
                         std::shared_ptr<NotificationsFacade> notificationsFacade)
    : m_dumpChannel(std::move(dumpChannel))
    , m_storage(std::move(storage))
    , m_packageInfo(std::move(packageInfo))
    , m_notificationsFacade(std::move(notificationsFacade)) {}

QString DumpManager::buildDump() const {
    json dump = json::object();
    dump[versionCodeMember.toStdString()] = m_packageInfo.versionCode;
    for (const QString& key : StorageKeys::all) {
        std::optional<StorageValue> value = m_storage->get(key);
        // A value of another kind than the key's reads as absent here (typed reads do not
        // convert), and a restore refuses it: the backup holds it as absent.
        if (value && storageKindOf(*value) != StorageKeys::kindOf(key)) {
            LogUtil::d(QStringLiteral("DumpManager.sendDump: \"%1\" holds a %2, saved as absent")
                           .arg(key, QLatin1String(storageKindName(storageKindOf(*value)))));
            value.reset();
        }
        dump[key.toStdString()] = value ? storageValueToJson(*value) : json(nullptr);
    }
    return Crypto::encryptPrintable(QString::fromStdString(dump.dump()));
}

void DumpManager::sendDump(const QString& title, DumpChannel::Saved done) const {
    // Answers once, also when the channel fails before or after it answered.
    auto answered = std::make_shared<bool>(false);
    auto finish = [answered, done](DumpChannel::SaveResult result) {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(result);
    };
    try {
        m_dumpChannel->save(buildDump(), title, finish);
    } catch (const std::exception& e) {
        logFailure("sendDump", e.what());
        finish(DumpChannel::SaveResult::FAILED);
    } catch (...) {
        logFailure("sendDump", "unknown error");
        finish(DumpChannel::SaveResult::FAILED);
    }
}

namespace {

// Runs `step`; any exception it throws is logged and ends the restore as ERROR. Steps run in
// callbacks of dialogs, where nothing may escape to the event loop.
template <typename Step>
void guarded(const std::function<void(RestoreDumpResult)>& finish, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        logFailure("restoreDump", e.what());
        finish(RestoreDumpResult::ERROR);
    } catch (...) {
        logFailure("restoreDump", "unknown error");
        finish(RestoreDumpResult::ERROR);
    }
}

} // namespace

void DumpManager::restoreDump(Confirm confirm, Done done) const {
    // Only the first result counts: a channel or a dialog that answers twice changes nothing more.
    auto finished = std::make_shared<bool>(false);
    const std::function<void(RestoreDumpResult)> finish = [finished, done](RestoreDumpResult r) {
        if (*finished)
            return;
        *finished = true;
        if (done)
            done(r);
    };

    // The channel and the question may answer after this manager is gone, so every step holds
    // its own references.
    auto afterOpen = [finished, finish, confirm = std::move(confirm), storage = m_storage,
                      facade = m_notificationsFacade,
                      versionCode = m_packageInfo.versionCode](DumpChannel::Opened opened) {
        guarded(finish, [&] {
            if (*finished)
                return;
            if (!opened.error.isEmpty())
                throw DumpError(opened.error.toStdString());
            if (!opened.text) {
                finish(RestoreDumpResult::CANCELLED);
                return;
            }
            Values values;
            if (const std::optional<RestoreDumpResult> early =
                    readDump(*opened.text, versionCode, values)) {
                finish(*early);
                return;
            }
            auto asked = std::make_shared<bool>(false);
            Answer answer = [asked, finish, storage, facade,
                             values = std::move(values)](bool goOn) {
                if (*asked)
                    return;
                *asked = true;
                finish(goOn ? writeDump(*storage, *facade, values) : RestoreDumpResult::CANCELLED);
            };
            confirm(std::move(answer));
        });
    };
    guarded(finish, [&] { m_dumpChannel->open(std::move(afterOpen)); });
}

RestoreDumpResult DumpManager::restoreDump(const std::function<bool()>& confirm) const {
    // Shared, since a channel that answers later outlives this call.
    auto result = std::make_shared<std::optional<RestoreDumpResult>>();
    restoreDump([confirm](const Answer& answer) { answer(confirm()); },
                [result](RestoreDumpResult r) { *result = r; });
    if (!*result) {
        LogUtil::d(QStringLiteral("DumpManager.restoreDump: the channel did not answer at once"));
        return RestoreDumpResult::ERROR;
    }
    return **result;
}
