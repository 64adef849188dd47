// The fast Fourier transform, as much of it as convolution needs.
#pragma once

#include <complex>
#include <vector>

namespace bake {

using ComplexSamples = std::vector<std::complex<double>>;

/// Spectra are left in bit-reversed order: multiplying two of them does not care, and it saves two shuffles.
class Fourier {
public:
    /// `size` is a power of two, and the length of everything transformed.
    explicit Fourier(std::size_t size);

    void toSpectrum(ComplexSamples& values) const;

    /// Undoes `toSpectrum`, but leaves the values `size` times too large.
    void toSamples(ComplexSamples& values) const;

private:
    ComplexSamples turns;  ///< From index n on, the n steps of half a turn, for each power of two n.
};

}  // namespace bake
