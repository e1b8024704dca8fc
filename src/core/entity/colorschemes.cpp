/*
 * Bounds-checks an index and returns a reference into the constant scheme table.
 */
#include "entity/colorschemes.h"

const ColorScheme& colorSchemeAt(int index) {
    if (index < 0 || index >= colorSchemesCount)
        return COLOR_SCHEMES[0];
    return COLOR_SCHEMES[std::size_t(index)];
}
