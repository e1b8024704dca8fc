#pragma once

#include <concepts>

// Integer division and remainder rounding toward minus infinity, for calendar arithmetic on
// days before an origin (a week or month "before" must count as -1, not 0).
namespace MathX {

// floor(a / b); b must not be 0.
template <std::integral T> constexpr T floorDiv(T a, T b) {
    const T q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// a - floorDiv(a, b) * b: in [0, b) for a positive b.
template <std::integral T> constexpr T floorMod(T a, T b) {
    return a - floorDiv(a, b) * b;
}

} // namespace MathX
