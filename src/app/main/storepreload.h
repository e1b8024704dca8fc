#pragma once

#include <QString>
#include <optional>
#include <thread>

// The store's text read and parsed on a thread of its own while start-up waits for the running
// copy's answer and the store's lock: opening the store and reading its lists then take the
// parsed results, and parse anew whatever differs from what was read here. With a few hundred
// habits parsing takes milliseconds, which start-up would otherwise add to its own.
class StorePreload {
public:
    // Nothing is read without a folder.
    explicit StorePreload(const std::optional<QString>& folder);
    StorePreload(const StorePreload&) = delete;
    StorePreload& operator=(const StorePreload&) = delete;
    // Finishes, if not done yet.
    ~StorePreload();

    // Waits for the thread and drops the results nothing took. Once the store is open.
    void finish();

private:
    // A plain thread, started where the starting thread runs: that one waits for the lock next,
    // and leaves its processor to this one rather than to the loader's.
    std::thread m_thread;
};
