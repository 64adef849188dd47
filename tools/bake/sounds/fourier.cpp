/*
 * Fills one table of turns on the unit circle when constructed, which both transforms then read.
 * `toSpectrum` works from the widest butterflies down and leaves bit-reversed order; `toSamples`
 * takes that order and works back up, so neither has to reorder the values.
 */
#include "bake/sounds/fourier.h"

#include <numbers>

namespace bake {

Fourier::Fourier(std::size_t size) : turns(size) {
    const std::size_t half = size / 2;
    for (std::size_t i = 0; i < half; ++i) turns[half + i] = std::polar(1.0, -std::numbers::pi * i / half);
    // Descending, so that entry 2i is filled before i copies it. With size 8, entry 3 copies entry
    // 6, a quarter turn.
    for (std::size_t i = half - 1; i > 0; --i) turns[i] = turns[2 * i];
}

void Fourier::toSpectrum(ComplexSamples& values) const {
    for (std::size_t half = values.size() / 2; half > 0; half /= 2) {
        for (std::size_t start = 0; start < values.size(); start += 2 * half) {
            for (std::size_t i = 0; i < half; ++i) {
                const auto difference = values[start + i] - values[start + half + i];
                values[start + i] += values[start + half + i];
                values[start + half + i] = difference * turns[half + i];
            }
        }
    }
}

void Fourier::toSamples(ComplexSamples& values) const {
    for (std::size_t half = 1; half < values.size(); half *= 2) {
        for (std::size_t start = 0; start < values.size(); start += 2 * half) {
            for (std::size_t i = 0; i < half; ++i) {
                const auto turned = values[start + half + i] * std::conj(turns[half + i]);
                values[start + half + i] = values[start + i] - turned;
                values[start + i] += turned;
            }
        }
    }
}

}  // namespace bake
