#pragma once

#include "domain/storageprefs.h"
#include "platform/services.h"

#include <QDate>

// The desktop's backup channel: a backup is a text file that the user saves and picks again
// through the system's file dialog (TestHooks::pickFile), starting in the documents folder.
class DumpChannelFiles final : public DumpChannel {
public:
    // Far above any real store (a backup takes three characters per character of the store's
    // text), far below what would stall the window while it is read.
    static constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;

    explicit DumpChannelFiles(StorageProviderPrefs::DocumentsLocator documents);

    // Asks where to save, proposing "Top Work backup <today>.txt", and writes the text there
    // whole or not at all.
    void save(const QString& dump, const QString& title, Saved done) override;
    // Asks for a file and answers its text; an unreadable, oversized or non-text file is an
    // error, a cancelled dialog none.
    void open(OpenDone done) override;

    // "Top Work backup 2024-03-05.txt"
    static QString proposedName(const QDate& day);

private:
    QString startFolder() const;
    // One of the files of the store in `folder`, which a backup must not replace.
    static bool isStoreFile(const QString& folder, const QString& path);

    StorageProviderPrefs::DocumentsLocator m_documents;
};
