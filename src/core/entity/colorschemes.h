#pragma once

#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

// One tone of a swatch: the Material shade number (50 .. 900, or 100 .. 700 for accents) and its
// ARGB colour.
struct ColorShade {
    int shade;
    quint32 color;
};

// A colour with its tonal shades, as in the Material Design palette.
struct ColorSwatch {
    quint32 primary;
    std::span<const ColorShade> shades;

    // The colour of one shade, or none when the swatch has no such shade.
    constexpr std::optional<quint32> shade(int number) const {
        for (const ColorShade& s : shades) {
            if (s.shade == number)
                return s.color;
        }
        return std::nullopt;
    }
};

// The swatches of the Material Design palette that the colour schemes use. Primary swatches
// carry shades 50 .. 900 with 500 as their colour; accent swatches carry A100, A200, A400, A700
// with A200 as their colour.
namespace MaterialPalette {
inline constexpr ColorShade deepOrangeShades[]{
    {50, 0xFFFBE9E7},  {100, 0xFFFFCCBC}, {200, 0xFFFFAB91}, {300, 0xFFFF8A65}, {400, 0xFFFF7043},
    {500, 0xFFFF5722}, {600, 0xFFF4511E}, {700, 0xFFE64A19}, {800, 0xFFD84315}, {900, 0xFFBF360C}};
inline constexpr ColorSwatch deepOrange{0xFFFF5722, deepOrangeShades};
inline constexpr ColorShade deepPurpleShades[]{
    {50, 0xFFEDE7F6},  {100, 0xFFD1C4E9}, {200, 0xFFB39DDB}, {300, 0xFF9575CD}, {400, 0xFF7E57C2},
    {500, 0xFF673AB7}, {600, 0xFF5E35B1}, {700, 0xFF512DA8}, {800, 0xFF4527A0}, {900, 0xFF311B92}};
inline constexpr ColorSwatch deepPurple{0xFF673AB7, deepPurpleShades};
inline constexpr ColorShade greenShades[]{
    {50, 0xFFE8F5E9},  {100, 0xFFC8E6C9}, {200, 0xFFA5D6A7}, {300, 0xFF81C784}, {400, 0xFF66BB6A},
    {500, 0xFF4CAF50}, {600, 0xFF43A047}, {700, 0xFF388E3C}, {800, 0xFF2E7D32}, {900, 0xFF1B5E20}};
inline constexpr ColorSwatch green{0xFF4CAF50, greenShades};
inline constexpr ColorShade blueShades[]{
    {50, 0xFFE3F2FD},  {100, 0xFFBBDEFB}, {200, 0xFF90CAF9}, {300, 0xFF64B5F6}, {400, 0xFF42A5F5},
    {500, 0xFF2196F3}, {600, 0xFF1E88E5}, {700, 0xFF1976D2}, {800, 0xFF1565C0}, {900, 0xFF0D47A1}};
inline constexpr ColorSwatch blue{0xFF2196F3, blueShades};
inline constexpr ColorShade indigoShades[]{
    {50, 0xFFE8EAF6},  {100, 0xFFC5CAE9}, {200, 0xFF9FA8DA}, {300, 0xFF7986CB}, {400, 0xFF5C6BC0},
    {500, 0xFF3F51B5}, {600, 0xFF3949AB}, {700, 0xFF303F9F}, {800, 0xFF283593}, {900, 0xFF1A237E}};
inline constexpr ColorSwatch indigo{0xFF3F51B5, indigoShades};
inline constexpr ColorShade tealShades[]{
    {50, 0xFFE0F2F1},  {100, 0xFFB2DFDB}, {200, 0xFF80CBC4}, {300, 0xFF4DB6AC}, {400, 0xFF26A69A},
    {500, 0xFF009688}, {600, 0xFF00897B}, {700, 0xFF00796B}, {800, 0xFF00695C}, {900, 0xFF004D40}};
inline constexpr ColorSwatch teal{0xFF009688, tealShades};
inline constexpr ColorShade pinkShades[]{
    {50, 0xFFFCE4EC},  {100, 0xFFF8BBD0}, {200, 0xFFF48FB1}, {300, 0xFFF06292}, {400, 0xFFEC407A},
    {500, 0xFFE91E63}, {600, 0xFFD81B60}, {700, 0xFFC2185B}, {800, 0xFFAD1457}, {900, 0xFF880E4F}};
inline constexpr ColorSwatch pink{0xFFE91E63, pinkShades};
inline constexpr ColorShade redShades[]{
    {50, 0xFFFFEBEE},  {100, 0xFFFFCDD2}, {200, 0xFFEF9A9A}, {300, 0xFFE57373}, {400, 0xFFEF5350},
    {500, 0xFFF44336}, {600, 0xFFE53935}, {700, 0xFFD32F2F}, {800, 0xFFC62828}, {900, 0xFFB71C1C}};
inline constexpr ColorSwatch red{0xFFF44336, redShades};
inline constexpr ColorShade purpleShades[]{
    {50, 0xFFF3E5F5},  {100, 0xFFE1BEE7}, {200, 0xFFCE93D8}, {300, 0xFFBA68C8}, {400, 0xFFAB47BC},
    {500, 0xFF9C27B0}, {600, 0xFF8E24AA}, {700, 0xFF7B1FA2}, {800, 0xFF6A1B9A}, {900, 0xFF4A148C}};
inline constexpr ColorSwatch purple{0xFF9C27B0, purpleShades};
inline constexpr ColorShade cyanShades[]{
    {50, 0xFFE0F7FA},  {100, 0xFFB2EBF2}, {200, 0xFF80DEEA}, {300, 0xFF4DD0E1}, {400, 0xFF26C6DA},
    {500, 0xFF00BCD4}, {600, 0xFF00ACC1}, {700, 0xFF0097A7}, {800, 0xFF00838F}, {900, 0xFF006064}};
inline constexpr ColorSwatch cyan{0xFF00BCD4, cyanShades};
inline constexpr ColorShade orangeShades[]{
    {50, 0xFFFFF3E0},  {100, 0xFFFFE0B2}, {200, 0xFFFFCC80}, {300, 0xFFFFB74D}, {400, 0xFFFFA726},
    {500, 0xFFFF9800}, {600, 0xFFFB8C00}, {700, 0xFFF57C00}, {800, 0xFFEF6C00}, {900, 0xFFE65100}};
inline constexpr ColorSwatch orange{0xFFFF9800, orangeShades};
inline constexpr ColorShade brownShades[]{
    {50, 0xFFEFEBE9},  {100, 0xFFD7CCC8}, {200, 0xFFBCAAA4}, {300, 0xFFA1887F}, {400, 0xFF8D6E63},
    {500, 0xFF795548}, {600, 0xFF6D4C41}, {700, 0xFF5D4037}, {800, 0xFF4E342E}, {900, 0xFF3E2723}};
inline constexpr ColorSwatch brown{0xFF795548, brownShades};
inline constexpr ColorShade blueGreyShades[]{
    {50, 0xFFECEFF1},  {100, 0xFFCFD8DC}, {200, 0xFFB0BEC5}, {300, 0xFF90A4AE}, {400, 0xFF78909C},
    {500, 0xFF607D8B}, {600, 0xFF546E7A}, {700, 0xFF455A64}, {800, 0xFF37474F}, {900, 0xFF263238}};
inline constexpr ColorSwatch blueGrey{0xFF607D8B, blueGreyShades};
inline constexpr ColorShade lightBlueShades[]{
    {50, 0xFFE1F5FE},  {100, 0xFFB3E5FC}, {200, 0xFF81D4FA}, {300, 0xFF4FC3F7}, {400, 0xFF29B6F6},
    {500, 0xFF03A9F4}, {600, 0xFF039BE5}, {700, 0xFF0288D1}, {800, 0xFF0277BD}, {900, 0xFF01579B}};
inline constexpr ColorSwatch lightBlue{0xFF03A9F4, lightBlueShades};
inline constexpr ColorShade deepOrangeAccentShades[]{
    {100, 0xFFFF9E80}, {200, 0xFFFF6E40}, {400, 0xFFFF3D00}, {700, 0xFFDD2C00}};
inline constexpr ColorSwatch deepOrangeAccent{0xFFFF6E40, deepOrangeAccentShades};
inline constexpr ColorShade blueAccentShades[]{
    {100, 0xFF82B1FF}, {200, 0xFF448AFF}, {400, 0xFF2979FF}, {700, 0xFF2962FF}};
inline constexpr ColorSwatch blueAccent{0xFF448AFF, blueAccentShades};
inline constexpr ColorShade pinkAccentShades[]{
    {100, 0xFFFF80AB}, {200, 0xFFFF4081}, {400, 0xFFF50057}, {700, 0xFFC51162}};
inline constexpr ColorSwatch pinkAccent{0xFFFF4081, pinkAccentShades};
inline constexpr ColorShade redAccentShades[]{
    {100, 0xFFFF8A80}, {200, 0xFFFF5252}, {400, 0xFFFF1744}, {700, 0xFFD50000}};
inline constexpr ColorSwatch redAccent{0xFFFF5252, redAccentShades};
inline constexpr ColorShade purpleAccentShades[]{
    {100, 0xFFEA80FC}, {200, 0xFFE040FB}, {400, 0xFFD500F9}, {700, 0xFFAA00FF}};
inline constexpr ColorSwatch purpleAccent{0xFFE040FB, purpleAccentShades};
} // namespace MaterialPalette

// An application colour scheme: the theme's primary swatch and the colour of accents and active
// toggles.
struct ColorScheme {
    ColorSwatch primary;
    ColorSwatch accent;
};

// The colour schemes the user picks from, indexed by the stored colour scheme index. Every
// accent keeps enough contrast to read on both the light and the dark background.
inline constexpr std::array<ColorScheme, 14> COLOR_SCHEMES{{
    {MaterialPalette::deepOrange, MaterialPalette::deepOrangeAccent},
    {MaterialPalette::deepPurple, MaterialPalette::deepPurple},
    {MaterialPalette::green, MaterialPalette::green},
    {MaterialPalette::blue, MaterialPalette::blueAccent},
    {MaterialPalette::indigo, MaterialPalette::pinkAccent},
    {MaterialPalette::teal, MaterialPalette::teal},
    {MaterialPalette::pink, MaterialPalette::pinkAccent},
    {MaterialPalette::red, MaterialPalette::redAccent},
    {MaterialPalette::purple, MaterialPalette::purpleAccent},
    {MaterialPalette::cyan, MaterialPalette::cyan},
    {MaterialPalette::orange, MaterialPalette::orange},
    {MaterialPalette::brown, MaterialPalette::brown},
    {MaterialPalette::blueGrey, MaterialPalette::blueGrey},
    {MaterialPalette::lightBlue, MaterialPalette::lightBlue},
}};

inline constexpr int colorSchemesCount = int(COLOR_SCHEMES.size());

// The scheme at a stored index; an index from a damaged store falls back to the default scheme 0
// rather than leaving the window without colours.
const ColorScheme& colorSchemeAt(int index);
