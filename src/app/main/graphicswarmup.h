#pragma once

#include "sidethread.h"

#include <QSGRendererInterface>
#include <QString>
#include <semaphore>

// Brings the OpenGL driver up on a thread of its own while the window's files load. Loading the
// driver and setting it up for the display (with Mesa: its libraries, its settings and its
// rasteriser threads) is the largest single step of making the first window with OpenGL, and the
// window's constructor would otherwise take it on the interface thread, after everything else.
// The driver stays loaded for the window; the context made on the way is dropped again. Nothing
// starts unless the scene graph is going to draw with OpenGL.
class GraphicsWarmUp {
public:
    // What decides how the scene graph draws.
    struct Setup {
        // The scene graph adaptation asked for; empty or "rhi" is the built-in one.
        QString requestedBackend;
        // Whether the platform draws through the built-in one at all.
        bool rhiRendering = false;
        QSGRendererInterface::GraphicsApi api = QSGRendererInterface::Unknown;
        // Whether the platform offers OpenGL.
        bool openGl = false;
    };
    // This run's, read as the toolkit will read it. Needs the application object; asking the
    // platform about OpenGL sets its OpenGL support up on this thread, before the warm-up's.
    static Setup thisRun();
    static bool wanted(const Setup& setup);

    // Starts for this run when wanted, and returns once the thread runs and has made its first
    // allocation. Only on the interface thread, after the application object.
    GraphicsWarmUp();
    explicit GraphicsWarmUp(const Setup& setup);
    GraphicsWarmUp(const GraphicsWarmUp&) = delete;
    GraphicsWarmUp& operator=(const GraphicsWarmUp&) = delete;
    // Finishes, if not done yet.
    ~GraphicsWarmUp();

    bool started() const { return m_started; }
    // Waits for the thread. Before the first window, which then finds the driver ready instead of
    // loading it alongside.
    void finish();

private:
    bool m_started = false;
    // Released by the thread once it runs; a member, so that it outlives the thread's use of it.
    std::binary_semaphore m_running{0};
    SideThread m_thread;
};
