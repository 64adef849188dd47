/*
 * Shows house adverts over a scene and checks what the player sees, what is rewarded and which
 * links open. AdvertRig writes a list with one record, rebuilds the services so that they work
 * from it, and lays a counting rectangle under whatever the advert adds later. A test then calls
 * show(), moves time on through the host and clicks objects found by name. Rigs made with willDraw
 * set have their pictures decoded on another thread, so those tests draw frames until the advert
 * settles before they look at it.
 */
#include "services/servicesRig.h"
#include "support/outsidePictures.h"

namespace services {
namespace {

using engine::Vec2;

// Members without their enclosing braces, since AdvertRig splices them into a record it has
// already begun.
constexpr const char* withButtons = R"("time": 2, "yesText": "Yes", "noText": "No", "urls": {"default": "http://a/"})";

/// One shipped picture with the given keys, over a scene that counts the pointer events that reach it.
struct AdvertRig : Rig {
    explicit AdvertRig(const char* keys, engine::SystemInfo device = {}, bool willDraw = false,
                       const char* image = "tumbaloo.png")
        : Rig(Edition::spinner, std::move(device), {}, willDraw) {
        core::writeWholeFile(host.folders.documents / houseAdListName,
                             fmt::format(R"([{{"image": "{}", "chance": 1, "app": "T", {}}}])", image, keys));
        // The base constructor built the services before the list was written, so they are built
        // again here.
        restart();
        startAdverts();
        const auto scene = stage().addRect({.size = engine::square(1e4)});
        // Counts and answers in one expression: the counter starts at zero and has just been
        // raised, so the handler returns true.
        scene->onTouch([this](const engine::TouchEvent&) { return ++eventsBeneath > 0; });
        scene->onTap([this](const engine::TapEvent&) { return ++eventsBeneath > 0; });
    }

    engine::Group& stage() { return *shell.engine.display.stage; }
    HouseAdManager& manager() { return services->adverts.houseAdManager; }
    // An object that is not on the stage makes at(0) throw, which fails the test instead of
    // yielding empty bounds.
    engine::Bounds boundsOf(const char* name) { return stage().findAll(name).at(0)->contentBounds(); }
    void clickOn(const char* name) { host.click(boundsOf(name).centre()); }

    /// As a picture downloaded in an earlier run, which this run finds as it starts.
    std::filesystem::path cache(const std::string& image, const std::string& contents) {
        const auto file = host.folders.temporary / houseAdPictureFolderName / image;
        // This run's reading clears what a killed run left in the folder, and so a draft of the file as it is written.
        static_cast<void>(manager().library.list());
        core::writeWholeFile(file, contents);
        // Replaces the services, so a manager() reference taken earlier is dangling from here on.
        // The counting scene stays, because the stage belongs to the shell.
        restart();
        startAdverts();
        return file;
    }
    const engine::Picture& picture() { return dynamic_cast<engine::Image&>(*stage().findAll("houseAd").at(0)).picture; }

    /// Draws frames, as the game does, until the advert shows or is given up while its picture decodes on another
    /// thread. False if that takes longer than any picture here could.
    bool drawUntilSettled() {
        // Bounds the loop, so an advert that never settles fails its test instead of hanging it.
        // True covers both outcomes, shown and given up, and the caller has to tell them apart.
        constexpr int mostFrames = 2000;
        for (int frame = 0; frame < mostFrames; ++frame) {
            if (!stage().findAll("houseAd").empty() || !manager().isShowing()) return true;
            host.step();
            host.draw();
        }
        return false;
    }

    int eventsBeneath = 0;
};

TEST(HouseAdvert, CountsDownThenRewardsOnEitherButtonAndOnlyYesOpensTheLink) {
    for (const bool saysYes : {true, false}) {
        AdvertRig rig(withButtons);
        const char* button = saysYes ? "houseAdYes" : "houseAdNo";
        // Taken before the advert exists, to prove at the end that closing it leaves no object
        // behind.
        const auto objectCount = rig.stage().descendants().size();
        ASSERT_TRUE(rig.manager().show(true));
        EXPECT_FALSE(rig.manager().show(false));
        rig.host.wait(900ms);
        EXPECT_THAT(rig.texts(), ElementsAre("2", "2"));
        rig.clickOn(button);
        rig.host.wait(900ms);
        EXPECT_THAT(rig.texts(), ElementsAre("1", "1"));
        rig.host.wait(500ms);
        // About 2.3 s after show() this click must still be ignored although the time is 2, so the
        // countdown cannot be taken to run from the call itself.
        rig.clickOn(button);
        rig.host.wait(20s);
        EXPECT_THAT(rig.texts(), ElementsAre("Yes", "No"));
        EXPECT_EQ(rig.rewards, 0);

        rig.clickOn(button);
        // The second click lands while the advert is closing and must add neither a reward nor a
        // second link.
        rig.clickOn(button);
        EXPECT_FALSE(rig.manager().show(true));
        rig.host.wait(350ms);
        EXPECT_EQ(rig.rewards, 1);
        EXPECT_EQ(rig.eventsBeneath, 0);
        EXPECT_EQ(rig.stage().descendants().size(), objectCount);
        EXPECT_EQ(rig.host.requests.urls, saysYes ? Lines{"http://a/"} : Lines());
        // Read before the next show(), which would add its own event. The parentheses stop the
        // macro from splitting the braces at their comma.
        EXPECT_EQ(rig.adEvents(), saysYes ? (Lines{"house:shown T", "house:click T"}) : Lines{"house:shown T"});
        EXPECT_TRUE(rig.manager().show(true));
    }
}

TEST(HouseAdvert, WithoutButtonsItClosesItselfAndRewardsOnlyWhenAskedTo) {
    AdvertRig rig(R"("time": 0)");
    for (const bool isRewarded : {true, false}) {
        ASSERT_TRUE(rig.manager().show(isRewarded));
        const int touch = rig.host.press(shell::contentCentre);
        rig.host.step();
        rig.host.release(touch);
        // Holds in both rounds: the first show earns the reward, and the second, which is not
        // rewarded, must leave the count at 1.
        EXPECT_EQ(rig.rewards, 1);
        EXPECT_THAT(rig.texts(), IsEmpty());
        rig.host.wait(350ms);
    }
    EXPECT_EQ(rig.eventsBeneath, 0);
}

TEST(HouseAdvert, OnATelevisionWhichHasNoPointerItClosesItselfInsteadOfOfferingButtons) {
    AdvertRig rig(withButtons, engine::describeDevice("android-tv"));
    ASSERT_TRUE(rig.manager().show(true));
    rig.host.wait(2500ms);
    EXPECT_EQ(rig.rewards, 1);
    EXPECT_TRUE(rig.stage().findAll("houseAdYes").empty());
    EXPECT_TRUE(rig.host.requests.urls.empty());
}

TEST(HouseAdvert, ThePictureIsScaledToTheScreensWidthButNeverExceedsItsHeight) {
    // The 720 pixel rows show 768 units, so 1280 columns show 1365.33. A width of 960 becomes
    // 682.67, half of that, and 270 shrinks by the same 0.711 to 192. At that scale 1000 by 2000
    // would be 1422 high, so it is fitted to 768 instead and becomes 384 wide.
    for (const auto& [keys, size] : std::map<std::string, Vec2>{{R"("width": 960, "height": 270)", {2048 / 3.0, 192}},
                                                                {R"("width": 1000, "height": 2000)", {384, 768}}}) {
        AdvertRig rig((keys + R"(, "imageX": 0.25)").c_str());
        rig.manager().show(true);
        rig.host.wait(600ms);
        EXPECT_LT(length(rig.boundsOf("houseAd").size() - size), 0.01);
        // An imageX of 0.25 puts the centre a quarter of the visible width from the left edge: 512
        // - 682.67 + 341.33 = 170.67.
        EXPECT_LT(length(rig.boundsOf("houseAd").centre() - Vec2{512 - 1024 / 3.0, 384}), 0.01);
    }
}

TEST(HouseAdvert, InAnyWindowItCoversTheSceneAndItsButtonCanBeReached) {
    // The extremes are an oversized picture with its button in the far corner, and a one-pixel
    // picture whose button has no width and no text.
    for (const char* keys :
         {withButtons, R"("time": 0, "noText": "No", "width": 9000, "imageX": 1, "noX": 1, "noY": 1)",
          R"("time": 0, "noText": "", "width": 1, "height": 1, "buttonW": 0)"}) {
        AdvertRig rig(keys);
        rig.manager().show(true);
        rig.host.wait(3s);
        for (const engine::PixelSize pixels : {engine::PixelSize{4000, 500}, {500, 1500}}) {
            rig.shell.engine.resize(pixels);
            const engine::Bounds window = rig.shell.engine.display.viewport.visible();
            // Crosses the window from corner to corner after each resize, so a cover that kept its
            // old size would let events through.
            rig.host.drag(window.min, window.max, 3);
            rig.host.click(window.min);
            EXPECT_TRUE(window.contains(rig.boundsOf("houseAdNo").centre())) << keys;
            EXPECT_GT(rig.boundsOf("houseAdNo").size().x, 20) << keys;
        }
        rig.clickOn("houseAdNo");
        EXPECT_EQ(rig.rewards, 1);
        EXPECT_EQ(rig.eventsBeneath, 0);
    }
}

TEST(HouseAdvert, ACachedPictureThatCannotBeDrawnGivesWayToTheShippedOneOrElseToNone) {
    const std::string png = support::pngOf(engine::PixelSize{64, 36});
    for (const char* image : {"tumbaloo.png", "unshipped.png"}) {
        SCOPED_TRACE(image);
        AdvertRig rig(R"("time": 1)", {}, true, image);
        const auto cached = rig.cache(image, png.substr(0, png.size() / 2));
        // Made a std::string so that the characters are compared, not two pointers.
        const bool isShipped = image == std::string("tumbaloo.png");

        // Succeeds even for the unshipped picture, because the damage comes to light only when the
        // file is decoded.
        ASSERT_TRUE(rig.manager().show(true));
        ASSERT_TRUE(rig.drawUntilSettled());
        EXPECT_FALSE(engine::fileExists(cached));
        EXPECT_EQ(rig.stage().findAll("houseAdOverlay").size(), isShipped ? 1 : 0);
        if (isShipped) {
            EXPECT_EQ(rig.picture().name, rig.host.folders.resource / "fallback" / image);
        }
        rig.host.wait(2s);
        rig.host.draw();
        EXPECT_EQ(rig.rewards, isShipped ? 1 : 0);
        // With its cached file deleted, the unshipped picture has nothing left to show, so this
        // time show() refuses.
        EXPECT_EQ(rig.manager().show(true), isShipped);
    }
}

TEST(HouseAdvert, ALargePictureIsReadiedUnderTheCoverAndNoFinerThanTheWindowNeeds) {
    AdvertRig rig(R"("time": 1, "width": 960, "height": 540, "imageX": 0.25)", {}, true);
    rig.cache("tumbaloo.png", support::pngOf(engine::PixelSize{2600, 1500}));
    ASSERT_TRUE(rig.manager().show(false));
    EXPECT_FALSE(rig.manager().show(false));
    EXPECT_THAT(rig.stage().findAll("houseAd"), IsEmpty());
    // The cover must already hold back clicks while the picture is still being decoded.
    rig.clickOn("houseAdOverlay");
    EXPECT_EQ(rig.eventsBeneath, 0);
    EXPECT_THAT(rig.adEvents(), IsEmpty());

    // The frame that follows the picture's decoding puts it on the card, while it still stands out of sight.
    ASSERT_TRUE(rig.drawUntilSettled());
    EXPECT_FALSE(rig.picture().texture->isWaitingForUpload());
    EXPECT_LT(rig.boundsOf("houseAd").max.x, rig.shell.engine.display.viewport.visible().min.x);
    // The window is 1280 by 720, and the picture takes 640 by 360 of it.
    EXPECT_EQ(rig.picture().texture->size, (engine::PixelSize{650, 375}));
    EXPECT_THAT(rig.adEvents(), ElementsAre("house:shown T"));
}

}  // namespace
}  // namespace services
