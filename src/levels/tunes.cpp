#include "levels/tunes.h"

namespace levels {

std::vector<Tune> tunes() {
    const std::vector<Tune> tutorial{
        {1, {1}, "scale/3 3 2 3 2 1\nchord 5 8 5 8 3\nchord 7 5 7 5 5\nseconds 1.2 2 1.2 2.5 3.5"},
        {1, {2}, "arp/3 3 2 3 1 2 1\nchord 1 5 1 3 5 5\nchord 3 7 3 5 2 1\nseconds 2 2 2 2 2 3"},
        {4, {1}, "scale/4 2 4 1 3 1 3 2 4\nchord 4 8 3 5 5 1 4 7\nchord 8 6 5 7 7 5 8 2\nseconds 1.5 1.5 1.5 1.5 1.5 0.8 0.8 3"},
        {7, {1}, "arp/4 1 2 3 1 2 3 2 3 4\nchord 3 4 8 4 1 1 4 8 5\nchord 5 7 3 7 7 2 7 3 10\nseconds 1.3 1.3 2 1.3 1.3 2 1.3 1.3 3"},
    };
    // The tutorial stands in for the tunes that are still being composed.
    std::vector<Tune> all;
    while (all.size() < 32) all.insert(all.end(), tutorial.begin(), tutorial.end());
    return all;
}

}  // namespace levels
