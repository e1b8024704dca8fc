#pragma once

#include <functional>
#include <memory>

// A thread for work that helps start-up along beside the thread that starts it. A new thread
// usually runs first on its starter's processor and pushes the starter aside, while another
// processor may sit idle for milliseconds before it takes either over: measured, the interface
// thread lost 2.5 ms that way to the thread that readies the loader's heap. A side thread starts
// on one of the other processors the program may use, and may then run on any of them. Where the
// system offers no such choice, or there is one processor only, it is a plain thread.
class SideThread {
public:
    SideThread();
    // Throws std::system_error, as std::thread does, when no thread can start.
    explicit SideThread(std::function<void()> work);
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    SideThread(SideThread&& other) noexcept;
    SideThread& operator=(SideThread&& other) noexcept;
    // Joins, if not joined yet.
    ~SideThread();

    bool joinable() const;
    void join();
    // Whether it was started away from its starter's processor.
    bool startedAside() const;

private:
    struct Running;
    static bool startAside(Running& running);
    static void* runAside(void* running);
    std::unique_ptr<Running> m_running;
};
