#pragma once

// Clamping helpers for any type with operator<.
namespace ComparableX {
// The value clamped to [low, high]; when low > high, values below low give low.
template <typename T> constexpr T coerceIn(const T& value, const T& low, const T& high) {
    if (value < low)
        return low;
    if (high < value)
        return high;
    return value;
}

template <typename T> constexpr T coerceAtLeast(const T& value, const T& low) {
    return value < low ? low : value;
}

template <typename T> constexpr T coerceAtMost(const T& value, const T& high) {
    return high < value ? high : value;
}

// low <= value <= high.
template <typename T> constexpr bool inside(const T& value, const T& low, const T& high) {
    return !(value < low) && !(high < value);
}
} // namespace ComparableX
