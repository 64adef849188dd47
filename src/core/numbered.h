// Lists counted as a player counts them: levels, rows and sections from 1, and the two sides of the screen.
#pragma once

#include <array>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace core {

/// A list whose first entry is number 1. References to its entries stay good while it grows.
template <typename T>
class Numbered {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;

    Numbered() = default;
    Numbered(std::initializer_list<T> values) : entries(values) {}
    Numbered(int count, const T& value) : entries(count, value) {}

    /// Both throw std::out_of_range for a number that the list lacks.
    T& operator[](int number) { return entries[indexOf(number)]; }
    const T& operator[](int number) const { return entries[indexOf(number)]; }

    [[nodiscard]] int size() const { return static_cast<int>(entries.size()); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    [[nodiscard]] bool has(int number) const { return number >= 1 && number <= size(); }
    [[nodiscard]] T valueOr(int number, const T& fallback) const { return has(number) ? (*this)[number] : fallback; }

    T& append(T value) { return entries.emplace_back(std::move(value)); }
    void clear() { entries.clear(); }

    /// Pads the list to `count` entries. A longer list stays as it is.
    void growTo(int count, const T& padding = T()) {
        if (count > size()) entries.resize(count, padding);
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    [[nodiscard]] auto begin() const { return entries.begin(); }
    [[nodiscard]] auto end() const { return entries.end(); }

    bool operator==(const Numbered&) const = default;

private:
    [[nodiscard]] int indexOf(int number) const {
        if (!has(number)) throw std::out_of_range("no entry " + std::to_string(number) + " in the list");
        return number - 1;
    }

    std::deque<T> entries;
};

enum class Side { left = 1, right = 2 };

inline constexpr std::array sides{Side::left, Side::right};

constexpr Side other(Side side) {
    return side == Side::left ? Side::right : Side::left;
}

constexpr int number(Side side) {
    return static_cast<int>(side);
}

template <typename T>
struct PerSide {
    T left{};
    T right{};

    constexpr T& operator[](Side side) { return side == Side::left ? left : right; }
    constexpr const T& operator[](Side side) const { return side == Side::left ? left : right; }
    constexpr void mirror() { std::swap(left, right); }
    bool operator==(const PerSide&) const = default;
};

}  // namespace core
