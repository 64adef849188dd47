/*
 * Loads one edition's game data in scratch folders and writes a range of levels to a stream, one
 * JSON line each. A level's place decides where it comes from: it is either generated on the spot
 * or looked up in the catalogue with its stored score times. Both ways share one line format, to
 * which a generated level adds its button colour.
 */
#include "playtest/describe.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/utils.h"
#include "engine/device/scratchFolder.h"
#include "engine/device/userEnvironment.h"
#include "levels/colourGenerator.h"
#include "levels/gameData.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// The values have no keys, so their order is the format. With no left target, a right target of 3
// and no chord, the list starts -1, 3, 0, 0.
Json describeSection(const levels::LevelSection& section) {
    return {section.target.left.value_or(-1),
            section.target.right.value_or(-1),
            section.chord[0].value_or(0),
            section.chord[1].value_or(0),
            core::roundHalfUp(section.time.count()),
            section.sustain.left,
            section.sustain.right};
}

Json describeLevel(int number, const levels::LevelDefinition& level, levels::ScoreTimes times) {
    Json line{{"level", number}, {"stem", level.set.stem}, {"maxPitches", level.maxPitches}};
    // The first push creates the array, so a level without target data gets no "sections" key.
    for (const levels::LevelSection& section : level.targetData) line["sections"].push_back(describeSection(section));
    line["scoreTimes"] = {times.first, times.second};
    return line;
}

/// Skips the catalogue, which would have to hold every level below this one.
Json describeGenerated(const levels::GameData& data, const levels::LevelPlace& place) {
    core::Random random;
    // The colour has to come first, because the level is generated from it.
    const core::HslColour button = levels::buttonColour(random, place);
    const levels::LevelDefinition level = data.generated(random, place.level, button);
    Json line = describeLevel(place.level, level, levels::levelTimes(level, core::Edition::spinner));
    line["buttonColour"] = {button.h, button.s, button.l};
    return line;
}

}  // namespace

void describe(const LevelRange& range, std::ostream& out) {
    // Checked before anything is written, so a bad range leaves the output empty.
    range.check();
    const engine::ScratchFolder scratch;
    const core::Console console{.err = core::Console::standard().err};
    levels::GameData data({.edition = range.edition}, scratch.appFolders(engine::findResourceFolder()), console);
    data.setRightHanded(!range.isLeftHanded);

    // The counter is wider than a level number so that it can step past the highest one.
    for (std::int64_t counter = range.first; counter <= range.last; ++counter) {
        const int level = static_cast<int>(counter);
        const levels::LevelPlace place = levels::placeOf(level);
        out << (place.isGenerated()
                    ? describeGenerated(data, place)
                    : describeLevel(level, data.catalogue.levelDefv2[level], data.progression.scoreTimes[level]))
            << '\n';
    }
}

}  // namespace playtest
