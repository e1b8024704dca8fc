#include "storepreload.h"

#include "domain/jsonread.h"
#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "domain/wholefile.h"

#include <QFile>
#include <memory>
#include <system_error>
#include <vector>

namespace {

constexpr qint64 maxPreloadBytes = 16 * 1024 * 1024;

void readAndParse(const QString& folder) {
    // As the store reads it: a pipe or a device in its place is not opened, lest this thread
    // wait for a writer that never comes and start-up with it.
    QFile file;
    QString error;
    if (!WholeFile::openForReading(file,
                                   PersistentStore::mainPathIn(folder, StorageProviderPrefs::storeName),
                                   &error))
        return;
    // A store of many megabytes is left to the store's own reading: read here as well, it would
    // be in memory twice at once, for a start that a parse ahead barely shortens.
    if (file.size() > maxPreloadBytes)
        return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.trimmed().isEmpty())
        return;
    JsonRead::Ahead store(bytes);
    // The lists are texts inside the store's text, each parsed again when read: announced
    // before the store's result goes, so that no reader starts on them meanwhile.
    std::vector<std::unique_ptr<JsonRead::Ahead>> lists;
    if (const Json* parsed = store.parse(); parsed && parsed->is_object()) {
        for (const QString& key : {StorageKeys::habits, StorageKeys::futureHabits}) {
            const Json* list = JsonRead::find(*parsed, key.toUtf8().constData());
            if (list && list->is_string())
                lists.push_back(std::make_unique<JsonRead::Ahead>(
                    QByteArray::fromStdString(list->get_ref<const std::string&>())));
        }
    }
    store.handOver();
    for (const std::unique_ptr<JsonRead::Ahead>& list : lists) {
        list->parse();
        list->handOver();
    }
}

} // namespace

StorePreload::StorePreload(const std::optional<QString>& folder) {
    if (!folder || folder->isEmpty())
        return;
    try {
        m_thread = std::thread([folder = *folder] {
            try {
                readAndParse(folder);
            } catch (...) {
                // Whatever went wrong here, opening the store reads and parses by itself.
            }
        });
    } catch (const std::system_error&) {
        // No thread: the store is read as ever.
    }
}

StorePreload::~StorePreload() {
    finish();
}

void StorePreload::finish() {
    if (!m_thread.joinable())
        return;
    m_thread.join();
    JsonRead::Ahead::dropAll();
}
