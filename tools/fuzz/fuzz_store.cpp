// The store file as found on disk: the input as the main file (without a backup), and as the
// backup of a damaged main file. Opening never crashes, always ends with both files holding one
// JSON object, and copies a damaged file aside before repairing it.
#include "domain/storageprefs.h"
#include "fuzzcommon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
}

void openWith(const QString& dir, const QByteArray& main, const QByteArray* backup) {
    QDir().mkpath(dir);
    writeFile(dir + QStringLiteral("/TopWork.json"), main);
    if (backup)
        writeFile(dir + QStringLiteral("/TopWork.bak"), *backup);
    {
        std::shared_ptr<PersistentStore> store =
            PersistentStore::open(dir, QStringLiteral("TopWork"));
        StoragePrefs storage(store);
        for (const QString& key : storage.keys())
            (void)storage.get(key);
        storage.setString(QStringLiteral("fuzz"), QStringLiteral("written"));
        store->flush();
        for (const DamagedStoreFile& damaged : store->damagedFiles())
            QFile::remove(damaged.copy);
    }
    // Whatever was read, the repaired store opens cleanly.
    if (!PersistentStore::open(dir, QStringLiteral("TopWork"))->damagedFiles().isEmpty())
        std::abort();
    QDir(dir).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzSetUpOnce();
    static QTemporaryDir root;
    static int n = 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray damaged("{");
    const QString dir = root.filePath(QString::number(++n));
    openWith(dir, bytes, nullptr);
    openWith(dir, damaged, &bytes);
    return 0;
}
