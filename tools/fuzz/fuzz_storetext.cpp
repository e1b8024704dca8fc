// The store file's text decoded the way opening the store decodes it, without files or the
// writer thread, so that it runs fast enough for millions of inputs: the text as a main file and
// trimmed as a backup. Decoding never crashes; every value it accepts reads as a stored value or
// as none; what the store would write back decodes to the same map; and the store's own writer
// gives the JSON library's text byte for byte, for what was decoded and for the raw bytes taken
// as one stored text (which need not be valid UTF-8).
#include "domain/storagejson.h"
#include "domain/storageprefs.h"
#include "fuzzcommon.h"

#include <cstdint>
#include <cstdlib>

namespace {

void decode(const QByteArray& bytes) {
    QString error;
    const std::optional<nlohmann::ordered_json> map = PersistentStore::parseText(bytes, &error);
    if (!map) {
        if (error.isEmpty())
            std::abort();
        return;
    }
    for (const auto& [key, value] : map->items()) {
        (void)QString::fromStdString(key);
        if (const std::optional<StorageValue> stored = storageValueFromJsonOrNone(value))
            if (storageValueFromJsonOrNone(storageValueToJson(*stored)) != stored)
                std::abort();
    }
    const std::string written = storeMapText(*map);
    if (written != map->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
        std::abort();
    QString rereadError;
    const std::optional<nlohmann::ordered_json> reread = PersistentStore::parseText(
        QByteArray(written.data(), qsizetype(written.size())), &rereadError);
    if (!reread || *reread != *map)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzSetUpOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    decode(bytes);
    decode(bytes.trimmed());
    const nlohmann::ordered_json text = {{"habits", bytes.toStdString()}};
    if (storeMapText(text) != text.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
        std::abort();
    return 0;
}
