/*
 * Draws pseudo-random numbers from a value and a carry, which each draw replaces, so the order and
 * number of calls decide all later results.
 */
#include "core/random.h"

#include <cmath>
#include <ctime>

#include "core/utils.h"

namespace core {
namespace {

constexpr double multiplier = 1664525;
constexpr double modulus = 65536;
constexpr double initialCarry = 1013904223;
constexpr double seedRange = 2147483648;

}  // namespace

void Random::randomseed(double seed) {
    // Without this, the same seed would give other draws after earlier use.
    carry = initialCarry;
    value = flooredMod(seed, seedRange);
}

void Random::randomseed() {
    randomseed(static_cast<double>(std::time(nullptr)));
}

double Random::random() {
    return step() / (modulus - 1);
}

double Random::random(double lowest, double highest) {
    // For 1 to 6, a step of 65535 leaves 3 and gives 4.
    return lowest + flooredMod(step(), highest - lowest + 1);
}

int Random::wholeRandom(int lowest, int highest) {
    return static_cast<int>(std::floor(random(lowest, highest)));
}

double Random::step() {
    // For a whole seed this stays below 2^53, where doubles are exact.
    const double product = multiplier * value + carry;
    value = flooredMod(product, modulus);
    carry = std::floor(product / modulus);
    return value;
}

}  // namespace core
