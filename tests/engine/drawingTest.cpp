/*
 * Builds small scenes, has them really drawn, and compares pixels of the captured frame with
 * colours worked out by hand. Most pictures are painted by the tests themselves into the scratch
 * folder as PNG files and loaded from there, so decoding and upload are covered as well. Until a
 * test resizes the engine, one unit is one pixel, and positions in a scene can be read as pixels
 * of the capture. Some tests look at the texture cache instead, to see when pictures are decoded,
 * uploaded and dropped.
 */
#include <gmock/gmock.h>

#include "engine/bareEngine.h"
#include "engine/display/emitter.h"

namespace engine {
namespace {

constexpr Colour red{1, 0, 0};
constexpr Colour blue{0, 0, 1};

// Allows each channel to be off by just under 0.03, about 7 steps of 255, which takes in rounding
// and blending. Alpha is not compared.
MATCHER_P(LooksLike, wanted, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) < 0.03;
}

}  // namespace

class Drawing : public BareEngine {
protected:
    // Turns on the drawing that the base leaves off by default.
    Drawing() : BareEngine(true) {}

    // Asks for the colours row by row, from the top left, and writes four channels to a pixel. The
    // bitmap starts with a size but no pixels, which is why they are appended.
    std::filesystem::path paint(const std::string& name, int side, const std::function<Colour(int x, int y)>& pixel) {
        Bitmap bitmap{{side, side}};
        for (int i = 0; i < side * side; ++i) {
            const Colour colour = pixel(i % side, i / side);
            for (const double part : {colour.r, colour.g, colour.b, colour.a}) bitmap.pixels.push_back(part * 255);
        }
        EXPECT_TRUE(writePng(bitmap, scratch.path() / name));
        return scratch.path() / name;
    }

    std::filesystem::path plain(const std::string& name, Colour colour, int side = 8) {
        return paint(name, side, [=](int, int) { return colour; });
    }

    // Captures the screen anew at each call, so a change to the scene shows at once. Tests that
    // read many pixels keep one capture instead.
    Colour pixelAt(int x, int y) { return host.capture().at(x, y); }
};

TEST_F(Drawing, OrderAnchorsAndTheTwoAlphas) {
    const auto group = stage.addGroup({100, 0});
    const auto square = group->addRect({.size = Vec2{40, 40}, .anchor = anchors::topLeft, .fill = red.withAlpha(0.5)});
    // Added last but sent to the back, so the red square is blended over it.
    stage.addRect({.at = {100, 50}, .size = Vec2{200, 100}, .fill = blue})->toBack();
    group->alpha = 0.5;
    // The two alphas multiply: 0.5 * 0.5 leaves a quarter of red over three quarters of blue.
    EXPECT_THAT(pixelAt(110, 10), LooksLike(Colour{0.25, 0, 0.75}));
    EXPECT_THAT(pixelAt(90, 10), LooksLike(blue));

    // Moving the square to the stage takes it out of the group, and so away from the group's
    // offset and alpha: it now starts at 0 and is half red.
    stage.insert(square);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Colour{0.5, 0, 0.5}));
}

TEST_F(Drawing, ATallWindowShowsMoreAroundTheContent) {
    stage.addRect({.at = {100, 50}, .size = Vec2{200, 100}, .fill = red});
    // Two pixels to a unit fit the width, so 200 units show in height, 50 more on either side of
    // the content. The content's top edge is then at pixel 100, between the two rows read below.
    engine.resize({400, 400});
    EXPECT_EQ(display.viewport.visible(), (Bounds{{0, -50}, {200, 150}}));
    EXPECT_THAT(pixelAt(2, 102), LooksLike(red));
    EXPECT_THAT(pixelAt(2, 97), LooksLike(black));
}

TEST_F(Drawing, BoxesHaveCornersStrokesAndGradients) {
    const auto box = stage.addRoundedRect(30, {.at = {100, 50}, .size = square(80), .fill = red});
    box->topFill = blue;
    box->strokeWidth = 6;
    // The box spans 60 to 140 across and 10 to 90 down. This point is inside that square but cut
    // off by the rounded corner; the next is outside the edge at 60, where the stroke reaches.
    EXPECT_THAT(pixelAt(61, 11), LooksLike(black));
    EXPECT_THAT(pixelAt(58, 50), LooksLike(white));
    // Row 70 is 60 of 80 pixels down, so the fill is three quarters of the way from blue to red.
    EXPECT_THAT(pixelAt(100, 70), LooksLike(Colour{0.75, 0, 0.25}));
}

TEST_F(Drawing, ScaledImagesHaveNoDarkFringeAndNoShimmer) {
    display.background = white;
    // The clear half is black underneath. Blended without regard to alpha, the middle would be
    // grey at half alpha and show as 0.75 on white; weighted by alpha, it stays white.
    const auto edge = paint("edge.png", 2, [](int x, int) { return x == 0 ? white : grey(0, 0); });
    // One column in eight is white, an average of 0.125. Nearly 20 columns fall on each screen
    // pixel, so reading just a few of them would give uneven stripes.
    const auto fine = paint("fine.png", 256, [](int x, int) { return grey(x % 8 == 0 ? 1 : 0); });
    stage.addImage(edge, {.at = {50, 50}, .size = square(80)});
    stage.addImage(fine, {.at = {150.3, 50}, .size = square(13)});

    const Bitmap screen = host.capture();
    EXPECT_THAT(screen.at(50, 50), LooksLike(white));
    for (int x = 146; x < 155; ++x) EXPECT_THAT(screen.at(x, 50), LooksLike(grey(0.125)));
}

TEST_F(Drawing, APictureFirstShownSmallSharpensWhenItGrows) {
    const auto stripes = paint("stripes.png", 512, [](int x, int) { return grey(x % 2); });
    const auto image = stage.addImage(stripes, {.at = {100, 50}, .size = square(10)});
    host.draw();
    // At 5.12 pixels to a unit, 100 units are 512 pixels, one for each pixel of the picture. It
    // starts at pixel 256, so pixel 400 shows column 144, which is black, and 401 the white one
    // beside it.
    engine.resize({1024, 512});
    image->size = square(100);
    host.draw();  // the coarse mipmaps that the card holds stand in while the picture is decoded again
    while (image->picture.texture->isWaitingForUpload()) host.draw();

    const Bitmap screen = host.capture();
    EXPECT_THAT(screen.at(400, 256), LooksLike(black));
    EXPECT_THAT(screen.at(401, 256), LooksLike(white));
}

TEST_F(Drawing, PicturesFarOffScreenWaitToBeDecodedUntilTheyComeNear) {
    display.textures = TextureCache(true, 0);
    const auto near = stage.addImage(plain("near.png", red), {.at = {300, 50}});
    const auto far = stage.addImage(plain("far.png", blue), {.at = {500, 50}});
    EXPECT_EQ(display.textures.bytesWaitingForUpload(), 0);
    host.draw();
    EXPECT_GT(display.textures.bytesWaitingForUpload(), 0);

    // Removing the near picture takes its waiting bytes along. That none are left shows that the
    // far one had not been decoded.
    near->remove();
    host.draw();
    EXPECT_EQ(display.textures.bytesWaitingForUpload(), 0);
    far->position.x = 100;
    EXPECT_THAT(pixelAt(100, 50), LooksLike(blue));
}

TEST_F(Drawing, WhatIsPreparedIsOnTheCardBeforeItComesIntoSight) {
    for (const bool isPrepared : {false, true}) {
        const auto group = stage.addGroup({-300, 0});
        group->isVisible = false;
        const auto image = group->addImage(plain("prepared.png", red), {.at = {100, 50}});
        group->addText("I", {.size = 40, .font = "wide"}, {.at = {150, 50}});
        // Decoding has to be over first, so that the bytes still waiting depend on the preparation
        // and not on timing.
        while (!image->picture.texture->hasDecoded()) {
        }
        if (isPrepared) display.prepare(group);
        host.draw();
        EXPECT_EQ(display.textures.bytesWaitingForUpload() == 0, isPrepared);
        // The second texture is the text's, which an invisible group does not get unless it is
        // prepared.
        EXPECT_EQ(display.textures.count(), isPrepared ? 2 : 1);

        group->isVisible = true;
        group->position.x = 0;
        EXPECT_THAT(pixelAt(100, 50), LooksLike(red));
        EXPECT_THAT(pixelAt(150, 50), LooksLike(white));
        // Empties the scene, so that the second round loads the picture afresh.
        group->remove();
    }
}

TEST_F(Drawing, WhatIsSoonToBeScrolledIntoSightGoesToTheCardAhead) {
    const auto near = stage.addImage(plain("near.png", red), {.at = {-100, 50}});
    const auto far = stage.addImage(plain("far.png", blue), {.at = {-1000, 50}});
    // Both pictures lie off the left edge, at 100 and at 1000 units. With the near one decoded,
    // the one draw below is enough to upload it.
    while (!near->picture.texture->hasDecoded()) {
    }
    host.draw();
    EXPECT_FALSE(near->picture.texture->isWaitingForUpload());
    EXPECT_TRUE(far->picture.texture->isWaitingForUpload()) << "too far to go to the card yet";

    near->position.x = 100;
    EXPECT_THAT(pixelAt(100, 50), LooksLike(red));
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceInItsFullSize) {
    const Picture sheet = display.picture(paint("sheet.png", 20, [](int x, int) { return x < 10 ? red : blue; }));
    // Columns 10 to 20 of the sheet, all blue, stand 30 units into a frame 40 wide. So 35 is blue,
    // and 25 falls in the part that was trimmed away.
    stage.addImage(sheet.frame("f", {{10, 0}, {20, 10}}, {30, 0}, {40, 10}), {.anchor = anchors::topLeft});
    EXPECT_THAT(pixelAt(35, 5), LooksLike(blue));
    EXPECT_THAT(pixelAt(25, 5), LooksLike(black));
}

TEST_F(Drawing, AFrameRoundAClearMiddleDrawsAsItWouldWhole) {
    // Each side of the frame its own colour, so that a band taken from the wrong part of the picture shows.
    const auto frame = paint("frame.png", 80, [](int x, int y) {
        if (x < 16) return red;
        if (x >= 64) return blue;
        if (y < 16) return Colour{0, 1, 0};
        return y >= 64 ? white : grey(0, 0);
    });
    // Stretched to double width alone, the picture spans 20 to 180 across and 10 to 90 down. Its
    // side bands grow from 16 to 32 pixels and end at 52 and 148, while the top and bottom bands
    // stay 16 high. The points at 50, 56 and 144 lie close to those edges, to catch a band of the
    // wrong size.
    const auto image = stage.addImage(frame, {.at = {100, 50}, .size = Vec2{160, 80}});
    host.draw();
    // Without a clear part found, the pixels below would say nothing about drawing round it.
    EXPECT_TRUE(image->picture.texture->clearPart().has_value());

    const Bitmap screen = host.capture();
    for (const auto& [x, y, colour] : std::vector<std::tuple<int, int, Colour>>{{30, 50, red},
                                                                                {50, 50, red},
                                                                                {170, 50, blue},
                                                                                {100, 15, {0, 1, 0}},
                                                                                {100, 85, white},
                                                                                {100, 50, black},
                                                                                {56, 50, black},
                                                                                {144, 30, black}}) {
        EXPECT_THAT(screen.at(x, y), LooksLike(colour)) << x << ", " << y;
    }
}

TEST(ClearMiddle, OnlyAWideRectangleOfClearPixelsCounts) {
    const auto bitmap = [](int side, int border, std::optional<std::pair<int, int>> dot = {}) {
        Bitmap result = Bitmap::blank({side, side});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool isEdge = std::min({x, y, side - 1 - x, side - 1 - y}) < border;
                // Sets the alpha byte alone, since the blank bitmap is clear and its colours don't
                // matter here. With no dot given, the comparison is false for every pixel.
                if (isEdge || dot == std::pair{x, y}) result.pixels[4 * (y * side + x) + 3] = 255;
            }
        }
        return result;
    };
    // The clear pixels run from 16 to 64, or 0.2 to 0.8 of the side; the result keeps 8 pixels
    // further in, from 24 to 56.
    EXPECT_EQ(clearMiddle(bitmap(80, 16)), (Bounds{{0.3, 0.3}, {0.7, 0.7}}));
    // Leaves a clear square of 20 pixels, which is too small to count.
    EXPECT_EQ(clearMiddle(bitmap(80, 30)), std::nullopt);
    // A single solid pixel within that area is enough for no result, whether off centre or in the
    // very middle.
    EXPECT_EQ(clearMiddle(bitmap(80, 16, std::pair{30, 30})), std::nullopt);
    EXPECT_EQ(clearMiddle(bitmap(80, 16, std::pair{40, 40})), std::nullopt);
    EXPECT_EQ(clearMiddle(Bitmap{{80, 80}}), std::nullopt);
}

TEST_F(Drawing, TheLightFallsOnTheSlopeThatFacesIt) {
    // With 0.5 as level, the green channel tilts the top half by 0.7 along y and the bottom half
    // by -0.7. The light's direction has a y of 1, so the top brightens from the picture's 0.5 and
    // the bottom darkens.
    const auto ridge = paint("n.png", 8, [](int, int y) { return Colour{0.5, y < 4 ? 0.85 : 0.15, 0.85}; });
    const auto image = stage.addImage(plain("grey.png", grey(0.5)), {.at = {50, 50}, .size = square(80)});
    image->normalMap = display.picture(ridge);
    image->light = {.direction = {0, 1, 0.2}, .strength = 0.75};
    EXPECT_GT(pixelAt(50, 20).r, 0.7);
    EXPECT_LT(pixelAt(50, 80).r, 0.3);
}

TEST_F(Drawing, SnapshotsClipMaskAndBlur) {
    const auto snapshot = stage.addSnapshot({100, 100}, {100, 50});
    // Wider than the snapshot, which spans 50 to 150, so the bar is cut off before 40. It covers
    // rows 20 to 80.
    const auto bar = snapshot->addRect({.size = Vec2{200, 60}, .fill = red});
    EXPECT_THAT(pixelAt(40, 50), LooksLike(black));
    EXPECT_THAT(pixelAt(100, 30), LooksLike(red));

    snapshot->mask = display.picture(paint("mask.png", 8, [](int, int y) { return grey(y < 4 ? 0 : 1); }));
    EXPECT_THAT(pixelAt(100, 30), LooksLike(black));
    EXPECT_THAT(pixelAt(100, 70), LooksLike(red));

    snapshot->mask.reset();
    // Row 85 is just below the bar, so it is black until the blur draws some of the red outward.
    EXPECT_THAT(pixelAt(100, 85), LooksLike(black));
    snapshot->zoomBlur = 1;
    EXPECT_THAT(pixelAt(100, 85).r, testing::AllOf(testing::Gt(0.2), testing::Lt(0.8)));
}

TEST_F(Drawing, TextIsSharpAtAnyResolutionAndFallsBackForMissingLetters) {
    const auto text = stage.addText("I", {.size = 40, .font = "wide"}, {.at = {100, 50}});
    engine.resize({1600, 800});
    const Bitmap screen = host.capture();
    int solid = 0;
    int blurred = 0;
    for (int x = 0; x < screen.size.width; ++x) {
        // Row 400 runs through the middle of the letter, now eight pixels to a unit. A sharp stem
        // has at most one mixed pixel at each edge; a glyph enlarged from the small size would
        // have many.
        const double level = screen.at(x, 400).r;
        solid += level > 0.95;
        blurred += level > 0.05 && level <= 0.95;
    }
    EXPECT_GT(solid, 30);
    EXPECT_LE(blurred, 2);

    // Missing letters would all be the same empty box.
    text->setText("Ж");
    const auto cyrillic = host.capture().pixels;
    text->setText("音");
    EXPECT_NE(host.capture().pixels, cyrillic);
}

TEST_F(Drawing, WrappedTextGrowsDownward) {
    const auto line = stage.addText("Spin Faster", {.size = 20, .font = "wide"});
    const auto wrapped = stage.addText("Spin Faster", {.size = 20, .wrapWidth = 100, .font = "wide"});
    // The width is the wrap width, not that of the longest line.
    EXPECT_EQ(wrapped->size, (Vec2{100, 2 * line->size.y}));
}

TEST_F(Drawing, ParticlesAddLightAndOutliveTheStop) {
    const auto emitter = stage.addEmitter({.textureFileName = plain("spark.png", white),
                                           .maxParticles = 60,
                                           .particleLifespan = 1,
                                           .startParticleSize = 20,
                                           .finishParticleSize = 20,
                                           .startColor = red,
                                           .finishColor = red,
                                           .additive = true},
                                          {50, 50});
    display.background = blue;
    host.step(10);
    emitter->particles.stop();
    // Moved after the stop, so the particles seen at 50 are those already in flight, which stay
    // behind. Their red adds to the blue background instead of covering it, hence magenta.
    emitter->position.x = 150;
    host.step(10);
    EXPECT_THAT(pixelAt(50, 50), LooksLike(Colour{1, 0, 1}));
    host.wait(1s);
    EXPECT_THAT(pixelAt(50, 50), LooksLike(blue));
}

TEST_F(Drawing, OneTextureIsOneCallAndGoesWithItsLastUser) {
    const auto file = plain("shared.png", white);
    const auto group = stage.addGroup();
    for (double x = 0; x < 100; ++x) group->addImage(file, {.at = {x, 50}});
    const auto unseen = group->addGroup();
    unseen->addImage(plain("far.png", red), {.at = {300, 50}});
    const auto hidden = unseen->addImage(plain("hidden.png", red), {.at = {50, 50}, .isVisible = false});
    // The hundred images share a texture and are drawn together. The two others, off screen and
    // hidden, cost no call, yet their textures count among the three.
    EXPECT_EQ(host.draw(), 1);
    EXPECT_EQ(display.textures.count(), 3);

    // The textures go as the group leaves the stage, even though the test still holds the group.
    group->remove();
    EXPECT_EQ(display.textures.count(), 0);
    EXPECT_THROW(display.picture("no such picture.png"), std::runtime_error);
}

TEST_F(Drawing, DenseScreensTakeTheDenseVariantAtTheSameSize) {
    const auto file = plain("icon.png", red);
    plain("icon@2x.png", blue, 16);
    engine.resize({400, 200});
    // The size stays 8 units, as the 16 pixels of the dense file count two to a unit; the blue
    // shows that this file was drawn.
    EXPECT_EQ(stage.addImage(file, {.at = {50, 50}})->size, square(8));
    EXPECT_THAT(pixelAt(100, 100), LooksLike(blue));
}

TEST_F(Drawing, AnAppsOwnPictureStandsInForTheSharedOneOfTheSameName) {
    for (const char* folder : {"images", "own/images"}) create_directories(scratch.path() / folder);
    plain("images/card.png", red);
    plain("images/plain.png", red);
    plain("own/images/card.png", blue, 16);
    // Four times the plain one's side, not twice, so that the size alone tells which file was
    // taken: 64 pixels at two to a unit give 32, not 16.
    plain("own/images/card@2x.png", blue, 64);
    const auto open = [&](const std::filesystem::path& ownResources) {
        return std::make_unique<Display>(engine.clock,
                                         ContentSettings{.contentSize = {200, 100}, .ownResources = ownResources},
                                         scratch.path(), PixelSize{200, 100}, false);
    };
    EXPECT_EQ(open("")->picture("images/card.png").size, square(8));
    const auto own = open("own");
    EXPECT_EQ(own->picture("images/card.png").size, square(16));
    // The app's folder has no such picture, so the shared one is used.
    EXPECT_EQ(own->picture("images/plain.png").size, square(8));
    own->viewport.pixels = {400, 200};
    EXPECT_EQ(own->picture("images/card.png").size, square(32));
}

}  // namespace engine
