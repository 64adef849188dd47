#include <gmock/gmock.h>

#include "playtest/headlessGame.h"

namespace {

using playtest::HeadlessGame;

TEST(StartUp, AFirstRunWritesBothFilesAndStartsTheMusicSilently) {
    HeadlessGame game;
    EXPECT_TRUE(engine::fileExists(game.folders.documents / "settings.json"));
    EXPECT_TRUE(engine::fileExists(game.folders.documents / "savedDatav2.json"));
    EXPECT_EQ(game.engine().mixer.playback(1)->sound->path, "audio/Android/Tumbaloo_Music.ogg");
    EXPECT_EQ(game.engine().mixer.volume(1), 0);
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

}  // namespace
