#include "levels/tunes.h"

// Composing for two editions:
// - A mouse is one hand, so no level of the first world and at most half of each other world has two targets at once.
// - The top of the grid takes nearly four circles a second in the ring edition. Keep the notes up there short, and
//   the long closing chords low.
// - The level times allow nothing for bringing in a hand that had no target. Let it enter low and stay for a phrase.
// - A resting instrument that still turns plays stray notes. Hold its last note instead.

namespace levels {
namespace {

// clang-format off
std::vector<Tune> firstWorld() {
    return {
        // 1. The scale steps down to its root.
        {.set = 1, .ringColours = {1}, .score = R"(
            scale/3  3   2   3   2   1
            chord    5   8   5   8   3
            chord    7   5   7   5   5
            seconds  1.2 2   1.2 2.5 3.5
        )"},

        // 2. The other hand learns the arpeggio.
        {.set = 1, .ringColours = {2}, .score = R"(
            arp/3    3   2   3   1   2   1
            chord    1   5   1   3   5   5
            chord    3   7   3   5   2   1
            seconds  2   2   2   2   2   3
        )"},

        // 3. The first leaps.
        {.set = 4, .ringColours = {1}, .score = R"(
            scale/4  2   4   1   3   1   3   2   4
            chord    4   8   3   5   5   1   4   7
            chord    8   6   5   7   7   5   8   2
            seconds  1.5 1.5 1.5 1.5 1.5 0.8 0.8 3
        )"},

        // 4. Two runs at the octave, and a third that gets there.
        {.set = 7, .ringColours = {1}, .score = R"(
            arp/4    1   2   3   | 1   2   3   | 2   3   4
            chord    3   4   8   | 4   1   1   | 4   8   5
            chord    5   7   3   | 7   7   2   | 7   3   10
            seconds  1.3 1.3 2   | 1.3 1.3 2   | 1.3 1.3 3
        )"},

        // 5. The first held note: the arpeggio climbs to the fifth and leaves it ringing under the tune.
        {.set = 1, .ringColours = {4, 1}, .score = R"(
            scale/4  .   .   .   | 3   4   3   2   2   1
            arp/3    1   2   3   | ~   ~   ~   ~   ~   ~
            chord    3   6   7   | 5   6   5   4   5   5
            chord    5   8   9   | 8   8   8   6   7   10
            seconds  1.5 1.5 1.2 | 1.5 1   1.5 1   1.4 3
        )"},

        // 6. A lament: up through the chord, then down by sighs.
        {.set = 4, .ringColours = {3}, .score = R"(
            scale/5  1   3   5   4   4   3   | 2   4   2   1
            chord    3   6   7   6   7   5   | 5   6   5   5
            chord    5   8   10  8   9   8   | 7   8   7   10
            seconds  1.4 1   1.2 0.9 1.2 2   | 1.2 0.9 1.5 3
        )"},

        // 7. Call and answer, each voice waiting on its last note.
        {.set = 7, .ringColours = {2, 4}, .score = R"(
            scale/5  1   2   3   1   | ~   ~   ~   | 2   4   4   2   1
            arp/4    .   .   .   .   | 1   4   3   | ~   ~   ~   ~   ~
            chord    3   5   5   4   | 3   6   7   | 5   7   7   5   5
            chord    5   7   8   6   | 6   11  9   | 7   8   9   7   10
            seconds  1.2 0.9 1   2   | 1.2 1   1.8 | 1.2 0.8 1   1.5 3
        )"},

        // 8. A sunrise over a held root. The tune stays on the fifth and the arpeggio brings it home.
        {.set = 1, .ringColours = {3, 5}, .score = R"(
            scale/6  .   .   .   .   | 2   5   6   4   4   5   | ~   ~   ~
            arp/4    1   3   2   1   | ~   ~   ~   ~   ~   ~   | 1   3   1
            chord    3   7   5   4   | 5   8   8   6   6   8   | 8   7   5
            chord    5   9   8   6   | 8   10  11  8   9   9   | 10  9   10
            seconds  1.2 1   1   1.8 | 1.2 1   1.2 0.9 1.2 1.5 | 1.2 1.6 3.2
        )"},
    };
}

std::vector<Tune> secondWorld() {
    return {
        // 9. A skipping song whose second line jumps higher than its first.
        {.set = 2, .ringColours = {1}, .score = R"(
            scale/6  3   5   2   3   1   | 4   6   5   2   1
            chord    5   8   5   5   3   | 6   8   8   5   5
            chord    8   10  7   7   6   | 8   11  10  7   10
            seconds  1   1.4 0.9 0.9 2   | 1   1.1 1.4 1.5 3
        )"},

        // 10. A bugle call across the whole arpeggio.
        {.set = 5, .ringColours = {1}, .score = R"(
            arp/5    1   3   2   4   3   | 3   5   4   2   3   1
            chord    3   7   6   6   7   | 8   6   4   5   7   5
            chord    5   10  8   11  9   | 10  8   6   8   9   10
            seconds  1   1   1   1.2 2   | 0.8 1   1.2 1   1.6 3
        )"},

        // 11. Snowfall: the arpeggio settles, and the tune drifts down over it.
        {.set = 8, .ringColours = {3, 1}, .score = R"(
            scale/6  .   .   .   | 3   5   6   4   5   | 3   2   2   1
            arp/4    3   2   1   | ~   ~   ~   ~   ~   | ~   ~   ~   ~
            chord    8   6   4   | 5   7   8   6   7   | 6   4   5   3
            chord    10  8   6   | 8   10  10  8   9   | 8   7   7   5
            seconds  1.4 1.2 2   | 1.2 1   1.1 1   1.5 | 1.2 0.9 1.4 3.2
        )"},

        // 12. A waltz that pauses on the fifth while the arpeggio takes a turn.
        {.set = 2, .ringColours = {3, 1}, .score = R"(
            scale/6  1   3   2   5   | ~   ~   ~   | 3   6   4   4   2   1
            arp/4    .   .   .   .   | 2   4   3   | ~   ~   ~   ~   ~   ~
            chord    3   6   4   7   | 8   5   7   | 5   8   6   6   5   5
            chord    5   8   6   9   | 10  10  9   | 8   11  8   9   7   10
            seconds  1.6 0.8 0.8 1.5 | 1.6 0.8 1.6 | 1.6 0.8 0.8 0.8 1.6 3
        )"},

        // 13. A ballad in open fifths and fourths.
        {.set = 5, .ringColours = {4, 1}, .score = R"(
            scale/7  1   5   4   7   5   | ~   ~   ~   | 3   6   4   5   1
            arp/4    .   .   .   .   .   | 2   3   1   | ~   ~   ~   ~   ~
            chord    3   8   7   5   7   | 7   7   3   | 6   8   6   7   5
            chord    5   10  9   10  9   | 10  9   5   | 8   10  8   9   10
            seconds  1.4 1.4 0.9 1   1.8 | 1   1   1.8 | 1   1.1 1   1.6 3
        )"},

        // 14. Bells ring up to the octave, and the tune falls from under them.
        {.set = 8, .ringColours = {1, 3}, .score = R"(
            scale/7  .   .   .   .   .   | 3   7   6   4   5   | 5   2   3   1
            arp/5    1   4   3   5   4   | ~   ~   ~   ~   ~   | ~   ~   ~   ~
            chord    3   5   7   6   6   | 5   5   8   6   8   | 7   5   5   3
            chord    5   10  9   8   11  | 8   10  10  8   10  | 9   7   7   5
            seconds  1   1   1   0.9 1.8 | 1.2 0.9 1.1 1   1.6 | 0.8 1.2 1   3
        )"},

        // 15. Both hands at last. One keeps still while the other moves.
        {.set = 2, .ringColours = {2, 3}, .score = R"(
            scale/6  1   2   3   5   | 6   4   3   2   | 2   2   3   5   2   1
            arp/4    .   .   1   1   | 1   1   1   1   | 2   3   3   3   3   ~
            chord    3   5   5   8   | 8   6   6   4   | 5   5   5   8   5   5
            chord    5   7   8   10  | 11  8   8   6   | 8   7   8   10  7   10
            seconds  1.2 1   1.2 1.5 | 1   1   1   1.8 | 1   1.6 1   1.2 1.6 3
        )"},

        // 16. A duet: the hands move together, then part.
        {.set = 5, .ringColours = {5, 4}, .score = R"(
            scale/7  3   5   7   5   | 6   4   4   3   | ~   5   7   4   2   1
            arp/4    1   2   3   2   | 1   1   ~   ~   | 3   2   2   3   3   1
            chord    5   7   10  8   | 8   6   7   6   | 7   8   5   7   5   5
            chord    8   10  12  10  | 10  8   9   8   | 10  10  10  9   7   10
            seconds  1.2 1   1   1.8 | 1.2 1   0.9 1.8 | 1   1   1   1.2 1.6 3.2
        )"},
    };
}

std::vector<Tune> thirdWorld() {
    return {
        // 17. A folk song that leans on its seventh.
        {.set = 10, .ringColours = {5}, .score = R"(
            scale/7  1   4   5   7   5   4   | 3   4   6   5   2   1
            chord    3   6   8   9   7   7   | 6   6   8   7   5   5
            chord    5   8   10  11  10  9   | 8   8   11  9   7   10
            seconds  1.2 0.8 1.2 1   0.9 1.8 | 1   0.8 1.2 1.2 1.5 3
        )"},

        // 18. A caravan: repeated notes over a held root.
        {.set = 11, .ringColours = {5, 1}, .score = R"(
            scale/7  .   .   | 2   3   6   5   5   | 7   6   4   4   5   1
            arp/4    3   1   | ~   ~   ~   ~   ~   | ~   ~   ~   ~   ~   ~
            chord    8   3   | 5   5   8   8   7   | 9   8   6   7   7   3
            chord    10  5   | 7   8   11  10  9   | 11  10  8   9   9   5
            seconds  1.4 1.8 | 0.9 0.9 1.2 0.8 1.8 | 0.9 1   0.8 1.2 1.6 3
        )"},

        // 19. A forest echo: the arpeggio gives back the shape of each call.
        {.set = 12, .ringColours = {5, 1}, .score = R"(
            scale/8  1   5   3   | ~   ~   ~   | 1   8   6   5   | ~   ~   ~   ~
            arp/5    .   .   .   | 1   4   2   | ~   ~   ~   ~   | 1   5   3   1
            chord    3   7   6   | 5   5   6   | 5   6   8   7   | 8   7   7   5
            chord    5   10  8   | 8   10  8   | 8   11  10  10  | 10  12  9   10
            seconds  1   1   1.8 | 1   1   1.8 | 1   0.9 1   1.8 | 1   0.9 1.5 3
        )"},

        // 20. A nocturne that reaches the octave once and takes its time coming down.
        {.set = 10, .ringColours = {1, 2}, .score = R"(
            scale/8  .   .   .   | 3   2   5   8   7   5   | 6   6   4   3   2   1
            arp/5    2   3   4   | ~   ~   ~   ~   ~   ~   | ~   ~   ~   ~   ~   ~
            chord    5   7   5   | 6   5   8   6   9   7   | 8   8   7   5   5   3
            chord    8   9   10  | 8   7   10  10  11  10  | 10  11  9   8   7   5
            seconds  1.2 1.2 1.6 | 1.2 0.8 1   1.1 0.8 1.8 | 0.9 0.9 1   1.2 1.5 3.2
        )"},

        // 21. A dance in falling fourths, with a turn for the arpeggio in the middle.
        {.set = 11, .ringColours = {4, 2}, .score = R"(
            scale/8  5   8   5   7   4   4   1   | ~   ~   ~   | 3   6   3   5   2   1
            arp/5    .   .   .   .   .   .   .   | 2   4   1   | ~   ~   ~   ~   ~   ~
            chord    8   5   7   9   7   6   4   | 6   6   3   | 5   8   6   7   5   5
            chord    10  10  10  11  9   8   6   | 8   11  5   | 8   10  8   9   7   10
            seconds  0.9 0.8 1.2 0.8 0.8 0.8 1.6 | 0.9 0.9 1.4 | 0.8 0.8 1.2 0.8 1.2 3
        )"},

        // 22. A hymn in thirds and sixths.
        {.set = 12, .ringColours = {3, 2}, .score = R"(
            scale/7  3   4   5   5   | 7   6   4   5   | ~   ~   | 3   4   4   2   1
            arp/4    1   1   2   3   | 2   1   1   3   | 2   1   | 1   2   3   3   1
            chord    5   6   8   7   | 5   8   6   7   | 7   8   | 6   6   7   5   3
            chord    8   8   10  9   | 10  10  8   9   | 10  10  | 8   8   9   7   5
            seconds  1.4 1   1   1.8 | 1   1.2 1   2   | 1   1.4 | 1.2 1   1   1.6 3.2
        )"},

        // 23. A mirror: when one hand rises, the other falls.
        {.set = 10, .ringColours = {2, 5}, .score = R"(
            scale/8  5   3   1   2   | 3   5   8   7   | 6   4   ~   2   3   2   1
            arp/5    1   2   3   3   | 4   3   1   2   | 2   4   3   3   ~   ~   1
            chord    8   6   3   5   | 5   7   6   5   | 8   6   7   5   5   5   5
            chord    10  8   5   7   | 8   10  10  10  | 10  8   9   7   8   7   10
            seconds  1.2 1   1   1.8 | 1   1   1   1.1 | 1.1 1.4 0.9 1.2 0.8 1.4 3
        )"},

        // 24. A procession. Each hand leads in turn, and they finish side by side.
        {.set = 11, .ringColours = {2, 1}, .score = R"(
            scale/8  .   .   1   5   | 4   7   8   5   | ~   ~   6   4   | 3   5   2   1
            arp/5    1   3   3   2   | 3   3   4   4   | 5   4   4   4   | 2   3   3   1
            chord    3   7   3   7   | 7   9   6   8   | 7   8   8   6   | 6   8   5   5
            chord    5   9   8   10  | 9   11  10  10  | 12  12  11  8   | 8   10  7   10
            seconds  1   1   1   1.6 | 0.9 0.9 1   1.8 | 0.8 0.9 1   1.5 | 1   1   1.5 3.2
        )"},
    };
}

std::vector<Tune> fourthWorld() {
    return {
        // 25. An aria on the full octave.
        {.set = 3, .ringColours = {1}, .score = R"(
            scale/8  1   6   5   3   4   2   | 3   8   7   5   6   2   1
            chord    3   8   8   6   6   5   | 5   6   5   7   9   5   5
            chord    5   11  10  8   9   7   | 8   10  10  10  11  7   10
            seconds  1   1.4 0.8 1   0.8 1.8 | 1   1.1 0.8 1   1.3 1.5 3
        )"},

        // 26. Embers: three sparks, each higher than the last, over a held root.
        {.set = 6, .ringColours = {2, 4}, .score = R"(
            scale/8  .   .   .   | 2   5   3   | 3   7   4   | 4   8   6   5   1
            arp/5    2   3   1   | ~   ~   ~   | ~   ~   ~   | ~   ~   ~   ~   ~
            chord    5   7   3   | 5   8   6   | 5   5   7   | 6   6   8   7   3
            chord    8   9   5   | 7   10  8   | 7   10  9   | 8   11  10  9   5
            seconds  1.2 1   1.8 | 0.8 1   1.6 | 0.8 1   1.6 | 0.8 1   1   1.8 3
        )"},

        // 27. A tide: the arpeggio swells, and the tune breaks on the ninth and runs back.
        {.set = 9, .ringColours = {5, 2}, .score = R"(
            scale/9  .   .   .   .   | 3   5   9   8   7   5   | 6   4   4   3   2   1
            arp/5    2   5   3   4   | ~   ~   ~   ~   ~   ~   | ~   ~   ~   ~   ~   ~
            chord    6   5   7   5   | 5   7   7   6   9   7   | 8   6   7   5   5   5
            chord    8   8   9   10  | 8   10  11  10  11  10  | 11  8   9   7   7   10
            seconds  1   0.9 1   1.6 | 0.9 0.9 0.9 1   0.8 1.6 | 1   0.8 1   1   1.4 3
        )"},

        // 28. A fanfare thrown from hand to hand.
        {.set = 3, .ringColours = {5, 1}, .score = R"(
            scale/9  1   5   5   8   5   | ~   ~   ~   ~   | 2   6   9   8   6   7   5   | ~
            arp/5    .   .   .   .   .   | 1   4   5   3   | ~   ~   ~   ~   ~   ~   ~   | 1
            chord    3   8   7   5   8   | 3   5   8   7   | 5   8   6   6   9   5   7   | 5
            chord    5   10  9   10  10  | 8   10  12  9   | 7   10  11  10  11  9   9   | 10
            seconds  0.9 0.8 0.8 1   1.6 | 0.8 0.8 0.9 1.6 | 0.9 0.8 0.9 1   0.8 1.1 1.6 | 3.2
        )"},

        // 29. A chaconne: the bass walks its round three times under a rising line.
        {.set = 6, .ringColours = {1, 4}, .score = R"(
            scale/8  3   3   2   5   | 4   6   7   5   | 8   6   4   5   | ~   2   1
            arp/5    1   2   3   3   | 1   2   3   ~   | 1   2   3   3   | 4   3   1
            chord    5   6   5   7   | 6   8   5   7   | 5   8   7   7   | 8   5   3
            chord    8   8   7   9   | 8   10  10  9   | 10  10  9   10  | 10  7   5
            seconds  1.2 1   1   1.6 | 1.2 1   1   1.6 | 1   1   1   1.6 | 1   1.5 3.2
        )"},

        // 30. A canon: the arpeggio follows the tune one note behind.
        {.set = 9, .ringColours = {3, 1}, .score = R"(
            scale/9  1   3   5   8   | 7   5   3   4   | 5   8   9   7   | 5   ~   2   1
            arp/5    .   1   2   3   | 4   4   3   2   | ~   3   4   4   | 3   2   3   1
            chord    3   5   7   5   | 9   8   5   6   | 7   10  7   5   | 7   8   5   5
            chord    5   8   10  10  | 11  10  7   8   | 10  12  11  9   | 9   10  7   10
            seconds  1   1   1   1.2 | 0.9 0.9 0.9 1.6 | 0.9 0.9 0.9 1.4 | 1.2 1   1.5 3.2
        )"},

        // 31. A storm. The hands leap apart and cross before it blows out.
        {.set = 6, .ringColours = {4, 2}, .score = R"(
            scale/9  5   8   7   4   | 6   9   8   5   | ~   3   6   4   | 4   5   2   1
            arp/5    3   1   2   3   | 4   3   2   2   | 5   4   2   1   | 3   3   3   1
            chord    8   6   5   7   | 8   5   6   7   | 8   6   8   6   | 7   7   5   5
            chord    10  10  10  9   | 11  7   10  10  | 12  8   10  8   | 9   9   7   10
            seconds  1   0.9 0.8 1.4 | 0.9 0.8 0.9 1.6 | 0.8 0.9 0.9 1.4 | 0.8 1   1.5 3.2
        )"},

        // 32. The finale recalls the first level, climbs to the top of both grids and comes home.
        {.set = 3, .ringColours = {2, 5}, .score = R"(
            scale/9  3   2   3   | 5   6   8   7   | 8   9   8   6   | 4   5   ~   3   2   1
            arp/5    .   .   1   | 2   2   3   3   | 4   5   5   4   | 4   3   2   3   3   1
            chord    5   5   5   | 7   8   5   5   | 6   5   10  8   | 6   7   8   5   5   5
            chord    7   8   8   | 10  10  10  9   | 10  12  12  11  | 9   9   10  8   7   10
            seconds  1   1.2 1.2 | 1   0.9 0.9 1.3 | 0.9 0.8 1.1 1.2 | 1   1.4 0.9 1.2 1.8 4
        )"},
    };
}
// clang-format on

}  // namespace

std::vector<Tune> tunes() {
    std::vector<Tune> all;
    for (const auto& world : {firstWorld(), secondWorld(), thirdWorld(), fourthWorld()}) {
        all.insert(all.end(), world.begin(), world.end());
    }
    return all;
}

}  // namespace levels
