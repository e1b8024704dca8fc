/*
 * Runs a function on a new thread that, on Linux, is created with an affinity mask lacking its
 * creator's processor. `runAside` widens the mask again before the work starts; where `startAside`
 * answers false, a std::thread runs the work instead. `aside` records which of the two handles
 * `join` has to wait on.
 */
#include "sidethread.h"

#include <thread>
#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

// Kept on the heap because the new thread holds its address: moving a SideThread leaves it in
// place, and `join` frees it only after the thread has ended.
struct SideThread::Running {
    std::function<void()> work;
    bool aside = false;
#if defined(__linux__)
    cpu_set_t allowed{};
    pthread_t handle{};
#endif
    std::thread plain;
};

void* SideThread::runAside(void* data) {
    auto* running = static_cast<Running*>(data);
#if defined(__linux__)
    // From here on, wherever the system likes.
    sched_setaffinity(0, sizeof running->allowed, &running->allowed);
#endif
    running->work();
    return nullptr;
}

// Starts the work on the processors allowed, less the calling thread's; answers false where that
// cannot be done.
bool SideThread::startAside(Running& running) {
#if defined(__linux__)
    if (sched_getaffinity(0, sizeof running.allowed, &running.allowed) != 0)
        return false;
    const int here = sched_getcpu();
    // With processors 0 and 1 allowed and the caller on 1, the thread starts on 0; with 1 alone
    // allowed, the mask would end up empty.
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &running.allowed) ||
        CPU_COUNT(&running.allowed) < 2)
        return false;
    cpu_set_t elsewhere = running.allowed;
    CPU_CLR(here, &elsewhere);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    const bool started =
        pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0 &&
        pthread_create(&running.handle, &attributes, &runAside, &running) == 0;
    pthread_attr_destroy(&attributes);
    return started;
#else
    (void)running;
    return false;
#endif
}

SideThread::SideThread() = default;

SideThread::SideThread(std::function<void()> work)
    : m_running(std::make_unique<Running>()) {
    m_running->work = std::move(work);
    if (startAside(*m_running)) {
        m_running->aside = true;
        return;
    }
    m_running->plain = std::thread(m_running->work);
}

SideThread::SideThread(SideThread&& other) noexcept = default;

SideThread& SideThread::operator=(SideThread&& other) noexcept {
    if (this != &other) {
        // The thread held so far must end first: destroying a joinable std::thread terminates the
        // program.
        join();
        m_running = std::move(other.m_running);
    }
    return *this;
}

SideThread::~SideThread() {
    join();
}

bool SideThread::joinable() const {
    return m_running != nullptr;
}

bool SideThread::startedAside() const {
    return m_running && m_running->aside;
}

void SideThread::join() {
    if (!m_running)
        return;
#if defined(__linux__)
    if (m_running->aside)
        pthread_join(m_running->handle, nullptr);
#endif
    if (m_running->plain.joinable())
        m_running->plain.join();
    m_running.reset();
}
