// The four keys that levels are played in.
#pragma once

#include <string_view>

#include "core/numbered.h"

namespace levels {

/// C major, A minor, E flat minor and G minor.
enum class KeyId { c, a, efm, g };

/// Pitches are playback ratios: 1 plays a loop as it was recorded, on the key's root.
struct MusicalKey {
    KeyId hits = KeyId::c;                      ///< Picks the level-end sound.
    core::Numbered<double> ratios;              ///< The scale's 15 steps, over two octaves.
    core::Numbered<std::string_view> notes;     ///< Their names.
    core::Numbered<double> Arp;                 ///< The arpeggio's 5: root, third, fifth, octave and tenth.
    core::Numbered<std::string_view> Arpeggio;  ///< Their names.

    bool operator==(const MusicalKey&) const = default;
};

MusicalKey musicalKeys(KeyId id);

}  // namespace levels
