#pragma once

// Where a dragged entry of a reorderable list goes. A drop names a slot: 0 is before the first
// entry, `count` after the last; the answer is the entry's position in the list without it, which
// is what the lists' reorder operations take.
namespace ReorderDrop {

int target(int from, int slot);

// For a list that ends in a footer row after its `count` entries: a drop below the footer (slot
// count + 1) puts the entry last.
int targetAboveFooter(int from, int slot, int count);

} // namespace ReorderDrop
