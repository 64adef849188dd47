// Loudness as the ear judges it, by EBU R 128.
#pragma once

#include "bake/sounds/samples.h"

namespace bake {

/// In LUFS.
double loudnessOf(const Sound& sound);

double peakOf(const Sound& sound);

/// Throws when the sound is silent, or would clip at that loudness.
void setLoudness(Sound& sound, double lufs);

}  // namespace bake
