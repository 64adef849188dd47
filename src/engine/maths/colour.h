// A colour as everything on screen takes it.
#pragma once

namespace engine {

/// Components from 0 to 1, not premultiplied. Values outside that range are clamped when drawn.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    [[nodiscard]] constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Colour&) const = default;
};

constexpr Colour grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}

/// The colour that lies `amount` of the way from one to the other.
constexpr Colour mix(Colour from, Colour to, double amount) {
    const auto part = [amount](double a, double b) { return a + (b - a) * amount; };
    return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a)};
}

inline constexpr Colour black = grey(0);
inline constexpr Colour white = grey(1);

}  // namespace engine
