/*
 * Drives the looping channels behind the player's notes and chords. A SideVoice swaps between two
 * copies of its loop when the row changes and eases the live one toward its volume on each call. A
 * ChordVoice tracks its own volume, which grows by elapsed time in swell and shrinks by a fixed
 * factor per call in decay.
 */
#include "play/voices.h"

#include <algorithm>
#include <cmath>

#include "shell/sounds.h"

namespace play {
namespace {

constexpr double chordVolume = maxVolume * 0.8;
constexpr double slowestIncrement = 0.1 / 30000;

// The rise that would reach maxVolume in exactly one section: 4000 ms gives 0.0002 a millisecond.
// The chord's cap of 0.64 is then met after 3200 ms on target.
double incrementOver(engine::Millis sectionTime) {
    return maxVolume / sectionTime.count();
}

}  // namespace

// Each side takes two neighbouring channels: side number 1 gets firstVoice and the one after it,
// side number 2 the next two.
SideVoice::SideVoice(PlayChannels& channels, core::Side side, const std::string& loop, core::Numbered<double> pitches)
    : channels(channels),
      pitches(std::move(pitches)),
      liveCopy(shell::channels::firstVoice + 2 * (core::number(side) - 1)),
      otherCopy(liveCopy + 1) {
    for (const int copy : {liveCopy, otherCopy}) channels.loop(copy, loop, 1, side == core::Side::left ? -1 : 1);
}

SideVoice::~SideVoice() {
    for (const int copy : {liveCopy, otherCopy}) channels.stop(copy);
}

// Each call covers a tenth of the remaining distance, so a rise from silence runs 0.08, 0.152 and
// so on. Easing alone would never arrive, hence the jump to the wanted volume once it is less than
// 0.1 away.
void SideVoice::play(int row) {
    constexpr double easing = 0.1;
    constexpr double nearEnough = 0.1;
    if (row != currentRow) crossfadeTo(row);

    const double wanted = row > 0 ? maxVolume : 0;
    const double heard = channels.volume(liveCopy);
    channels.setVolume(liveCopy, std::abs(wanted - heard) < nearEnough ? wanted : std::lerp(heard, wanted, easing));
}

// After the swap, the old note sits on otherCopy and fades while the new pitch goes to the live
// copy. Row 0 has no pitch of its own and borrows that of row 1. currentRow changes last because
// the fade time depends on the row being left.
void SideVoice::crossfadeTo(int row) {
    std::swap(liveCopy, otherCopy);
    channels.setPitch(liveCopy, pitches[std::max(row, 1)]);
    channels.fade(otherCopy, 0, currentRow == 0 ? 100ms : 1000ms);
    currentRow = row;
}

// The key is kept by reference, so what it refers to must outlive this voice.
ChordVoice::ChordVoice(PlayChannels& channels, int channel, const levels::LevelSet& set, std::optional<int> step,
                       engine::Millis sectionTime)
    : channels(channels),
      channel(channel),
      key(set.key),
      pitchIndex(step.value_or(1)),
      increment(step ? incrementOver(sectionTime) : slowestIncrement) {
    channels.loop(channel, set.chordInstrument, key.ratios[step.value_or(1)]);
}

// With a step, the volume carries over and swell applies the new pitch later. Without one, zeroing
// the volume also makes decay return early, so it leaves the one-second fade alone.
void ChordVoice::startSection(std::optional<int> step, engine::Millis sectionTime) {
    pitchIndex = step;
    increment = incrementOver(sectionTime);
    if (step) return;
    volume = 0;
    channels.fade(channel, 0, 1000ms);
}

void ChordVoice::swell(engine::Millis dt) {
    if (!pitchIndex) return;
    volume = std::min(volume + increment * dt.count(), chordVolume);
    channels.setVolume(channel, volume);
    channels.setPitch(channel, key.ratios[*pitchIndex]);
}

// Counts calls, not milliseconds: from the full 0.64 it takes 169 of them to drop below the
// murmur, after which soundingStep reports nothing.
void ChordVoice::decay() {
    constexpr double decayPerFrame = 0.985;
    constexpr double murmur = 0.05;  // the channel stays here until the next swell
    if (volume == 0) return;
    volume *= decayPerFrame;
    channels.setVolume(channel, volume);
    if (volume < murmur) volume = 0;
}

}  // namespace play
