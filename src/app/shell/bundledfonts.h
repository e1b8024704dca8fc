#pragma once

// The fonts bundled in the resources (Roboto and Material Icons), which the screens name.
namespace BundledFonts {

// Registers every bundled font with the font database; may run on any thread.
void registerAll();
// Makes Roboto the font of the application; after registerAll, on the interface thread.
void makeRobotoTheApplicationFont();
// Both, in order.
void load();

} // namespace BundledFonts
