/*
 * Takes small scores through the sound baker, from text to notes to an Ogg file. Every test writes
 * its score into a scratch folder and reads it back with a one-instrument orchestra, so parsing,
 * error messages and rendering run on real files.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "bake/sounds/performance.h"
#include "bake/sounds/soundFile.h"
#include "engine/device/scratchFolder.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundRecipes : public testing::Test {
protected:
    Piece read(const std::string& score) {
        std::ofstream(folder.path() / "instruments.txt") << "instrument pipe\n harmonics 0 -6\n breath -20 900 0.5\n";
        // Each call overwrites the previous score. The file's name matters, because the expected
        // error messages quote it.
        std::ofstream(folder.path() / "score.txt") << score;
        return readScore(folder.path() / "score.txt", Orchestra(folder.path() / "instruments.txt")).at(0);
    }

    engine::ScratchFolder folder;
};

TEST_F(SoundRecipes, NotationCarriesLengthsAndDynamicsOnFromLineToLine) {
    const Piece piece = read("piece waltz\n bar 3\nstaff pipe\n play A4:0.5 p F#4+Bb2 -:2 | # A1\n play C4\n");

    const auto isNote = [](double hertz, double startBeat, double beats, double decibels) {
        return testing::FieldsAre(testing::DoubleNear(hertz, 0.01), startBeat, beats, decibels);
    };
    // The chord inherits half a beat from A4 and starts at 0.5. The rest then runs from 1 to 3,
    // where the bar line falls, and # hides the A1. C4 inherits two beats from the rest and -7
    // decibels from the p of the line before.
    EXPECT_THAT(piece.staves.at(0).notes, testing::ElementsAre(isNote(440, 0, 0.5, 0), isNote(369.99, 0.5, 0.5, -7),
                                                               isNote(116.54, 0.5, 0.5, -7), isNote(261.63, 3, 2, -7)));
}

TEST_F(SoundRecipes, AMistakeIsReportedWithItsLine) {
    // Blank lines count towards the reported number, as the second case shows. The tempo in the
    // fourth ends in a letter O, not a zero.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"piece p\nstaff pipe\n play C4:3 | D4", "score.txt:3: a bar line falls 3 beats into a bar"},
        {"piece p\nstaff pipe\n\n play H4", "score.txt:4: \"H4\" is not a note"},
        {"piece p\nstaff kazoo\n play C4", "score.txt:2: there is no instrument \"kazoo\""},
        {"piece p\n tempo 6O", "score.txt:2: \"6O\" is not a number"},
        {"piece p\n room 2", "score.txt:2: \"room\" lacks a value"},
        {"staff pipe\n play C4", "score.txt:1: \"staff\" means nothing here"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { read(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST_F(SoundRecipes, BakingAgainGivesTheSameBytes) {
    const auto baked = [&] {
        const auto file = folder.path() / "sound.ogg";
        writeOgg(file, perform(read("piece p\n loose 0.02\n room 0.3 -6\nstaff pipe\n play C4:0.2 E4")));
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    // Comparing inside the expectation keeps a failure from printing two whole binary files.
    EXPECT_TRUE(baked() == baked());
}

}  // namespace
}  // namespace bake
