/*
 * Runs a level's sections on the grid. In each frame `step` moves the sides, joins their aims into
 * one, and grows or spills the shared energy by it; the fill bars and the chord voices follow that
 * energy and aim. Once a caller sees `fill` pass 1 it can call `startNextSection`, which moves
 * `subLevel` on and hands the new section to the sides and voices.
 */
#include "play/playField.h"

#include <fmt/core.h>

namespace play {
namespace {

constexpr double freshEnergy = 0.001;
constexpr double spiltEnergy = 0.01;  ///< What is left after a frame off target.

}  // namespace

PlayField::PlayField(PlayContext& context, Instruments& instruments, PlayChannels& channels)
    : context(context), gridFrame(context.playGroups.gridGroup->addGroup(shell::contentCentre)), energy(freshEnergy) {
    addFrame();
    const levels::LevelDefinition& level = context.level();
    for (const core::Side side : core::sides) {
        if (level.hasInstrument(side)) sides.emplace_back(context, instruments, channels, side);
    }

    // Empty chord entries get a voice and a channel too, so a voice's index stays equal to its
    // place in the chord. `startNextSection` counts on that.
    int channel = shell::channels::firstChord;
    for (const std::optional<int> step : context.section().chord) {
        chordVoices.emplace_back(channels, channel++, level.set, step, context.section().time);
    }

    if (context.shell.platform.isDebug) {
        debugText = context.shell.engine.display.stage->addText(
            "", {.size = 25}, {.at = {0, 150}, .anchor = engine::anchors::left, .fill = {1, 0, 0}});
    }
}

Aim PlayField::step(engine::Millis dt) {
    Aim aim = Aim::onTarget;
    for (PlaySide& side : sides) {
        // No early exit, since the sides must all move in each frame. If two sides are off target,
        // the later one's aim is returned.
        if (const Aim own = side.step(dt); own != Aim::onTarget) aim = own;
    }

    const bool isOnTarget = aim == Aim::onTarget;
    // One frame off target costs the whole fill: 0.8 drops to 0.01, not to a little less.
    energy = isOnTarget ? fillFurther(energy, dt, context.section().time) : spiltEnergy;
    // Energy may end a frame above 1, say at 1.02; the bars are shown 1 at most.
    for (PlaySide& side : sides) side.showFill(isOnTarget ? std::optional(std::min(energy, 1.0)) : std::nullopt);
    for (ChordVoice& voice : chordVoices) isOnTarget ? voice.swell(dt) : voice.decay();
    if (debugText) showDebugText();
    return aim;
}

void PlayField::startNextSection() {
    // Taken before `subLevel` moves, because `section()` then gives the next one.
    const levels::LevelSection& completed = context.section();
    ++context.playState.subLevel;
    energy = freshEnergy;
    for (PlaySide& side : sides) side.startSection(completed);

    const levels::LevelSection& next = context.section();
    // The voices were counted from the chord at construction, so a later section's chord needs at
    // least as many entries.
    for (std::size_t voice = 0; voice < chordVoices.size(); ++voice) {
        chordVoices[voice].startSection(next.chord.at(voice), next.time);
    }
}

void PlayField::addFrame() {
    constexpr engine::Vec2 capSize{150, 36};
    constexpr double lift = 0.05;
    const core::RgbColour fill = context.shell.run.levelColors.fill;
    const core::RgbColour tint{fill.r + lift, fill.g + lift, fill.b + lift};
    gridFrame->scale = engine::square(context.grid.scale);
    gridFrame->addImage("images/bar_top.png", {.at = {0, -347}, .size = capSize, .fill = tint});
    gridFrame->addImage("images/bar_top.png", {.at = {0, 329}, .size = capSize, .fill = tint, .scale = {1, -1}});
}

void PlayField::showDebugText() {
    const levels::MusicalKey& key = context.level().set.key;
    std::string text = fmt::format("Key: {}; Chord: ", key.notes[1]);
    for (const PlaySide& side : sides) {
        const auto& names = context.playsScale(side.column.side) ? key.notes : key.Arpeggio;
        if (const auto row = side.heldRow()) text += fmt::format("{}, ", names[*row]);
    }
    for (const ChordVoice& voice : chordVoices) {
        if (const auto step = voice.soundingStep()) text += fmt::format("{}, ", key.notes[*step]);
    }
    // The text is built anew in each frame but set only when it differs.
    if (text != debugText->text()) debugText->setText(text);
}

}  // namespace play
