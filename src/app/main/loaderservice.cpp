#include "loaderservice.h"

#include <QCoreApplication>
#include <QEvent>
#include <thread>

namespace LoaderService {

void serve() {
    // The loader posts each of its requests to the engine's thread as an event of this one type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

void serveUntil(const std::function<bool()>& done, std::chrono::microseconds interval) {
    serve();
    while (!done()) {
        std::this_thread::sleep_for(interval);
        serve();
    }
}

} // namespace LoaderService
