#include "graphicswarmup.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

GraphicsWarmUp::Setup GraphicsWarmUp::thisRun() {
    Setup setup;
    const QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (!platform)
        return setup;
    // In the toolkit's order: the program's own choice, then the two variables.
    setup.requestedBackend = QQuickWindow::sceneGraphBackend();
    if (setup.requestedBackend.isEmpty())
        setup.requestedBackend = qEnvironmentVariable("QMLSCENE_DEVICE");
    if (setup.requestedBackend.isEmpty())
        setup.requestedBackend = qEnvironmentVariable("QT_QUICK_BACKEND");
    setup.rhiRendering = platform->hasCapability(QPlatformIntegration::RhiBasedRendering);
    setup.api = QQuickWindow::graphicsApi();
    // Asked last and only when it matters: on some platforms it loads their OpenGL support.
    setup.openGl = wanted({setup.requestedBackend, setup.rhiRendering, setup.api, true}) &&
                   platform->hasCapability(QPlatformIntegration::OpenGL);
    return setup;
}

bool GraphicsWarmUp::wanted(const Setup& setup) {
    const bool builtIn = setup.requestedBackend.isEmpty() ||
                         setup.requestedBackend == QLatin1String("rhi");
    return builtIn && setup.rhiRendering && setup.api == QSGRendererInterface::OpenGLRhi &&
           setup.openGl;
}

GraphicsWarmUp::GraphicsWarmUp() : GraphicsWarmUp(thisRun()) {}

GraphicsWarmUp::GraphicsWarmUp(const Setup& setup) {
    if (!wanted(setup))
        return;
    m_started = true;
    // Making a context finds the display's configurations, which loads the driver and sets it up
    // for the display; the window's contexts find all of that done.
    m_thread = SideThread([this] {
        QOpenGLContext context;
        m_running.release();
        context.create();
    });
    // The thread's first allocation has given it a heap of its own by then.
    m_running.acquire();
}

GraphicsWarmUp::~GraphicsWarmUp() {
    finish();
}

void GraphicsWarmUp::finish() {
    if (m_thread.joinable())
        m_thread.join();
}
