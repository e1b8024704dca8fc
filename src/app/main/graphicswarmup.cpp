#include "graphicswarmup.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRunnable>
#include <QSurfaceFormat>
#include <QtGui/private/qguiapplication_p.h>
#include <atomic>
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

namespace ShaderCompilerWarmUp {

namespace {

std::atomic<int> compiledCount{0};

// Run with the window's context current, on the thread that renders it.
void compileThrowawayShader() {
#if QT_CONFIG(opengl)
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    // Any source sets the compiler up, even one it refuses; this one suits the context.
    const char* source =
        context->isOpenGLES()
            ? "precision mediump float;\nvoid main() { gl_FragColor = vec4(0.5); }\n"
        : context->format().profile() == QSurfaceFormat::CoreProfile
            ? "#version 150\nout vec4 color;\nvoid main() { color = vec4(0.5); }\n"
            : "void main() { gl_FragColor = vec4(0.5); }\n";
    QOpenGLFunctions* gl = context->functions();
    const GLuint shader = gl->glCreateShader(GL_FRAGMENT_SHADER);
    if (shader == 0)
        return;
    gl->glShaderSource(shader, 1, &source, nullptr);
    gl->glCompileShader(shader);
    gl->glDeleteShader(shader);
    compiledCount.fetch_add(1);
#endif
}

} // namespace

void afterFirstFrame(QQuickWindow* window) {
    if (!window)
        return;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            const QSGRendererInterface* renderer = window->rendererInterface();
            if (!renderer || renderer->graphicsApi() != QSGRendererInterface::OpenGL)
                return;
            // On the render thread as soon as it is between frames, with the context current.
            window->scheduleRenderJob(QRunnable::create(&compileThrowawayShader),
                                      QQuickWindow::NoStage);
        },
        Qt::SingleShotConnection);
}

int compiled() {
    return compiledCount.load();
}

} // namespace ShaderCompilerWarmUp
