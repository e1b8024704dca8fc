/*
 * Turns a drop slot into a list position: from 1, slot 3 gives 2.
 */
#include "reorderdrop.h"

namespace ReorderDrop {

int target(int from, int slot) {
    return from < slot ? slot - 1 : slot;
}

int targetAboveFooter(int from, int slot, int count) {
    return target(from, slot == count + 1 ? count : slot);
}

} // namespace ReorderDrop
