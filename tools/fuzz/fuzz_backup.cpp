// A backup text through the restore's checks, both as a printable text as the channel hands it
// over and as the JSON inside a well-scrambled text. Whatever the text, the restore answers a
// result and leaves the store either untouched or holding only values of each key's kind.
#include "domain/crypto.h"
#include "domain/dumpmanager.h"
#include "domain/repo.h"
#include "fuzzcommon.h"

#include <cstdint>
#include <cstdlib>

namespace {

class TextChannel final : public DumpChannel {
public:
    explicit TextChannel(QString text)
        : m_text(std::move(text)) {}
    void save(const QString&, const QString&, Saved) override {}
    void open(OpenDone done) override { done({m_text, {}}); }

private:
    QString m_text;
};

class SilentReminders final : public NotificationChannel {
public:
    void setNotification(const NotificationItem&) override {}
    void cancelNotification(qint64) override {}
    void cancelAllShownNotifications() override {}
    void setNotificationsColor(quint32) override {}
};

void restore(const QString& text) {
    auto storage = std::make_shared<StorageMap>();
    DumpManager manager(std::make_shared<TextChannel>(text), storage,
                        PackageInfo{QStringLiteral("1.23.0"), 73},
                        std::make_shared<NotificationsFacade>(std::make_shared<SilentReminders>()));
    const RestoreDumpResult result = manager.restoreDump([] { return true; });
    if (result != RestoreDumpResult::SUCCESS) {
        if (!storage->keys().isEmpty())
            std::abort();
        return;
    }
    for (const QString& key : storage->keys()) {
        if (StorageKeys::kindOf(key) != storageKindOf(*storage->get(key)))
            std::abort();
    }
    // A restored store is loaded as a start would load it.
    const Repo repo(storage);
    const auto habits = repo.getHabitsOrSetAside();
    const auto futureHabits = repo.getFutureHabitsOrSetAside();
    repo.keepIdCountersAbove(habits.habits, futureHabits.futureHabits);
    (void)manager.buildDump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzSetUpOnce();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    restore(Crypto::encryptPrintable(text));
    restore(text);
    return 0;
}
