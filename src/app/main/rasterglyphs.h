#pragma once

// Has Qt Quick draw text from glyphs rasterised at their size, as the software renderer and the
// painted step cells draw it, rather than from distance fields. With OpenGL and the like, making a
// distance field for every glyph of the first screen was a sizeable share of the first frame, and
// the window's text sizes look the same either way. The toolkit reads the choice from the
// environment once, as it makes the first window: make this before that and `forget` after it,
// so that what the program starts later (a browser for a link) does not inherit it. A choice the
// user's environment makes itself is left as it is.
class RasterGlyphs {
public:
    RasterGlyphs();
    RasterGlyphs(const RasterGlyphs&) = delete;
    RasterGlyphs& operator=(const RasterGlyphs&) = delete;
    // Forgets, if not done yet.
    ~RasterGlyphs();

    // Takes the request out of the environment again, if this asked for it.
    void forget();

private:
    bool m_asked = false;
};
