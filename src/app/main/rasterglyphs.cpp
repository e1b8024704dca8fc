/*
 * Sets one environment variable, unless the environment has it already, and removes it later only
 * where this object's own qputenv succeeded.
 */
#include "rasterglyphs.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
constexpr char variable[] = "QML_DISABLE_DISTANCEFIELD";
} // namespace

RasterGlyphs::RasterGlyphs() {
    if (qEnvironmentVariableIsSet(variable))
        return;
    m_asked = qputenv(variable, QByteArrayLiteral("1"));
}

RasterGlyphs::~RasterGlyphs() {
    forget();
}

void RasterGlyphs::forget() {
    if (m_asked)
        qunsetenv(variable);
    m_asked = false;
}
