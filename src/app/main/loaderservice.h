#pragma once

#include <chrono>
#include <functional>

// The QML engine's loader thread hands some steps of a load to the engine's own thread and waits
// there until they are done: the set-up of every plug-in it imports, and the news that a file is
// loaded. The engine's thread takes them only from its event loop, or while it waits for a load
// itself. Start-up that starts a load and then works on that thread outside the event loop (opening
// the store, making font engines) would hold the loader still for as long: it serves the loader
// between its steps instead.
namespace LoaderService {

// Does what the loader waits for on the calling thread, the engine's. Nothing else that is queued
// for this thread runs.
void serve();

// Serves the loader until `done` answers true, looking every `interval`.
void serveUntil(const std::function<bool()>& done,
                std::chrono::microseconds interval = std::chrono::microseconds(250));

} // namespace LoaderService
