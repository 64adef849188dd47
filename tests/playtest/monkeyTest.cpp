#include <gmock/gmock.h>

#include "playtest/monkey.h"

namespace playtest {
namespace {

using testing::Contains;

struct Seeded {
    core::Edition edition;
    std::uint32_t seed;
    std::string_view gameName;
};

class Monkey : public testing::TestWithParam<Seeded> {};

// A few seeds that between them pose as several devices, start fresh and well on, and win, quit and restart.
TEST_P(Monkey, PlaysAQuarterOfAnHourAndBreaksNothing) {
    const MonkeyReport report = runMonkey({.edition = GetParam().edition, .seed = GetParam().seed, .minutes = 15});
    EXPECT_EQ(report.failure, "");
    EXPECT_GT(report.events, 300);
    EXPECT_THAT(report.scenes, Contains(std::string(GetParam().gameName)));
    EXPECT_THAT(report.scenes, Contains("levelSelect"));
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, Monkey,
                         testing::Values(Seeded{core::Edition::spinner, 3, "gameWhirrel"},
                                         Seeded{core::Edition::spinner, 4, "gameWhirrel"},
                                         Seeded{core::Edition::ring, 5, "game"},
                                         Seeded{core::Edition::ring, 6, "game"}),
                         [](const auto& seeded) {
                             return std::string(seeded.param.edition == core::Edition::ring ? "tumbaloo" : "whirrel") +
                                    std::to_string(seeded.param.seed);
                         });

}  // namespace
}  // namespace playtest
