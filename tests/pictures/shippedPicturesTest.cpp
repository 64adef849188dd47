/*
 * Checks the pictures the game really uses, read from the asset folder, and for the control
 * screens the drawings they come from. First come lists of names that must exist as files. After
 * that the contents are examined: the words on the control screens, the balance and colour of the
 * skins, the band of the rings, the drawing cost of the particle emitters and the frames of the
 * shared GIF. Sizes are measured relative to each picture's half-width, so the limits hold at any
 * resolution.
 */
#include <cmath>
#include <numbers>
#include <sstream>

#include <fmt/core.h>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include "bake/pictures/drawing.h"
#include "engine/particles/emitterParams.h"
#include "pictures/bakedPicture.h"

namespace bake {
namespace {

// One string with blanks between the names. The blank at the end of the first line is needed, or
// two names would run together.
constexpr const char* skins =
    "Classic Ninja5 Radioactive Blades Citrus HexSpiral Triangles Flower Tri Toxic Spiral Ninja3 Waves Hearts2 Rose2 "
    "Swirl HexBasic Snowflake Wheel Curves TriGrid1 Flags TriLoop 7 9 Spots Sections Mauri Leaves Wings GeoStars Rings";

std::filesystem::path asset(const std::string& name) {
    return std::filesystem::path(ASSET_DIR) / name;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    // Splits at any white space, so a name in these lists can't contain a blank.
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Each of the `names` must exist under each of the `patterns`, in which it takes the place of "{}".
void expectFiles(const std::string& patterns, const std::string& names) {
    for (const auto& pattern : words(patterns)) {
        for (const auto& name : words(names)) {
            // The pattern is known only at run time, so fmt has to be told to skip its
            // compile-time check.
            const auto file = asset(fmt::format(fmt::runtime(pattern), name));
            EXPECT_TRUE(exists(file)) << file;
        }
    }
}

TEST(ShippedPictures, EveryPictureThatTheGameNamesIsBaked) {
    expectFiles("{}.png", "Defaultlogo_2048x1536 icons/whirrel icons/tumbaloo");
    expectFiles("images/{}.png",
                "WR_Logo_01_shadow bar_top btn_video button_ad button_game_center button_game_circle button_pgs "
                "button_share credits_WR dot exit_a200 gamestick/button_a_grey "
                "gamestick/button_b_grey headphones_WR likeMask mask_list newUI/back newUI/tick newUI/vibration_on "
                "rating settings_sparks_off settings_sparks_on timeBar32 whirrel/star whirrel/star_n");
    expectFiles("fallback/{}.png", "tumbaloo whirrel");
    expectFiles("editions/{}/images/control2.png editions/{}/images/control2_osx.png", "tumbaloo whirrel");
    expectFiles("images/score/{}.png", "energy like login logout panel player trophy");
    expectFiles("images/name_{}.png", "brazilianp chinese japanese korean russian");
    expectFiles("images/{}.png images/{}_h.png",
                "Credits gamestick/Credits headphones logo_hand_r logo_part newUI/slider rateme vig");
    // Patterns and names multiply: four patterns and five names ask for 20 files.
    expectFiles(
        "images/newUI/settings_{}.png images/newUI/settings_{}_h.png images/newUI/settings_{}_tv.png "
        "images/newUI/settings_{}_tv_h.png",
        "notes_off notes_on rhand_off vig_off vig_on");
    expectFiles("images/ring_{}_l.png images/ring_{}_l_h.png", "01 02 03 04 05 06 07 08 09 10 11 12");
    expectFiles(
        "images/whirrel/Spinner_{}.png images/whirrel/Spinner_{}_n.png "
        "images/whirrel/quarter/Spinner_{}_q.png images/whirrel/quarter/Spinner_{}_n_q.png",
        skins);
    expectFiles(
        "images/Particles/{}.png",
        "my_galaxy star_classic blades fins star_4 flower heart hex hexstars leaves ninja3 ninja5 nuclear flags "
        "rose snowflake star_5 swirl tri trif twist waves wings wobble geoswirl balls citrus clover");
}

/// The words that a drawing shows, as it draws them: what it borrows but doesn't show is left out.
std::string shownWords(const Drawing& drawing, pugi::xml_node element) {
    std::string shown;
    for (const pugi::xml_node child : element.children()) {
        const std::string_view name = child.name();
        // The line break keeps neighbouring texts apart, so that a phrase can't be found across
        // two of them.
        if (name == "text") shown += std::string(child.text().get()) + '\n';
        if (name == "use") {
            // Drops the # in front of the id. The reference must not be empty, as substr would
            // throw, and must not lead back to an element around it, as the walk would never end.
            const std::string id = std::string(child.attribute("xlink:href").value()).substr(1);
            shown += shownWords(drawing, drawing.root().find_node(
                                             [&](pugi::xml_node node) { return node.attribute("id").value() == id; }));
        }
        // The contents of symbol and defs are not shown where they stand. They count only when a
        // use leads to them, through the branch above.
        if (name != "symbol" && name != "defs") shown += shownWords(drawing, child);
    }
    return shown;
}

TEST(ShippedPictures, EachEditionsControlsSpeakOfThatEditionOnlyAndSayWhereTheKeysAct) {
    // Own words are whole phrases and so need a list, while the words of the other edition are
    // split at blanks and looked for one by one.
    struct Case {
        const char* edition;
        std::vector<const char*> ownWords;
        const char* otherWords;
    };
    // The level select, which comes next, has no focus: the arrows and Return act only in settings and pause.
    const std::vector<Case> cases{
        {"whirrel", {"MOUSE OR TOUCH", "Move in settings, pause", "Choose there"}, "Tumbaloo hoop swing menus"},
        {"tumbaloo", {"Move in settings, pause", "swing the left hoop", "Choose there"}, "Whirrel spinner menus"}};
    for (const auto& [edition, ownWords, otherWords] : cases) {
        for (const char* window : {"control2", "control2_osx"}) {
            // Reads the source drawing, because the baked picture no longer holds text.
            const Drawing drawing(fmt::format("{}/editions/{}/images/{}.svg", PICTURE_SOURCES, edition, window),
                                  PICTURE_SOURCES);
            const std::string shown = shownWords(drawing, drawing.root());
            SCOPED_TRACE(shown);
            for (const char* phrase : ownWords) EXPECT_NE(shown.find(phrase), std::string::npos) << phrase;
            // The search respects case and also finds parts of words.
            for (const auto& word : words(otherWords)) EXPECT_EQ(shown.find(word), std::string::npos) << word;
        }
    }
}

TEST(ShippedPictures, SkinsAreGreyAndTurnWithoutWobblingOrLeavingTheirSquare) {
    for (const auto& skin : words(skins)) {
        SCOPED_TRACE(skin);
        const Bitmap picture = readPng(asset(fmt::format("images/whirrel/quarter/Spinner_{}_q.png", skin)));
        const double radius = picture.size.width / 2.0;
        engine::Vec2 moment;
        double weight = 0;
        double reach = 0;
        bool isGrey = true;
        // Every third pixel in both directions is enough for an average and costs a ninth of the
        // time.
        for (int y = 1; y < picture.size.height; y += 3) {
            for (int x = 1; x < picture.size.width; x += 3) {
                const Pixel pixel = picture.at(x, y);
                if (pixel.a == 0) continue;
                // The middle of the pixel, scaled so that the picture runs from -1 to 1 with its
                // centre at 0.
                const engine::Vec2 place{(x + 0.5) / radius - 1, (y + 0.5) / radius - 1};
                // Weighted by alpha, so that the sum divided by the total weight is the centre of
                // mass.
                moment += place * pixel.a;
                weight += pixel.a;
                reach = std::max(reach, length(place));
                isGrey = isGrey && pixel.r == pixel.g && pixel.g == pixel.b;
            }
        }
        EXPECT_TRUE(isGrey);
        // The centre of mass must lie within one percent of the radius from the point the skin
        // turns about, or it would seem to wobble.
        EXPECT_LT(length(moment / weight), 0.01);
        // The farthest visible pixel must lie between 0.89 and 0.99 of the half-width. A wholly
        // clear picture fails here, with a reach of 0.
        EXPECT_NEAR(reach, 0.94, 0.05);
    }
}

TEST(ShippedPictures, RingsHaveTheirBandWhereThePinRides) {
    // The pin rides the inner edge, so that edge is round at 60 % of the half-width; the body fills most of the band
    // out to 80 %, around whatever the ornament pierces.
    for (int ring = 1; ring <= 12; ++ring) {
        SCOPED_TRACE(ring);
        const Bitmap picture = readPng(asset(fmt::format("images/ring_{:02}_l.png", ring)));
        const double half = picture.size.width / 2.0;
        // Turns an angle and a share of the half-width into a pixel. The reach has to stay below 1
        // to remain inside the picture.
        const auto isBody = [&](double angle, double reach) {
            const int x = static_cast<int>(half + reach * half * std::cos(angle));
            const int y = static_cast<int>(half + reach * half * std::sin(angle));
            return picture.at(x, y).a > 128;
        };
        // Two rays for each degree.
        constexpr int rays = 720;
        int covered = 0;
        int samples = 0;
        for (int ray = 0; ray < rays; ++ray) {
            const double angle = 2 * std::numbers::pi * ray / rays;
            // Clear at 58 % and solid at 62 % on each ray pins the inner edge to within two points
            // of 60 % all the way round.
            EXPECT_FALSE(isBody(angle, 0.58)) << ray;
            EXPECT_TRUE(isBody(angle, 0.62)) << ray;
            // The samples are counted in the loop itself, so the share below stays right whatever
            // the rounding does to the number of steps.
            for (double reach = 0.62; reach < 0.8; reach += 0.02, ++samples) covered += isBody(angle, reach) ? 1 : 0;
        }
        EXPECT_GT(covered, 0.7 * samples) << "the band is too thin or too pierced";
    }
}

TEST(ShippedPictures, EmittersHaveTheirTexturesAndStayCheapToDraw) {
    constexpr double screenArea = 1365 * 768;
    // The last name has a folder, and its texture is looked for in that same folder; the others
    // have none and use the top of the assets.
    for (const auto& name : words("lava_flow my_galaxy my_galaxy_bw editions/tumbaloo/my_galaxy")) {
        SCOPED_TRACE(name);
        const auto params = engine::readEmitterFile(asset(name + ".json"));
        // An edition's own emitter file is drawn with its own texture.
        EXPECT_TRUE(is_regular_file(asset(std::filesystem::path(name).parent_path() / params.textureFileName)));

        const double first = params.startParticleSize;
        const double last = params.finishParticleSize;
        // A size that varies evenly by up to v either way adds v²/3 to its mean square. The two
        // squares are summed here and divided by 3 below.
        const double spread =
            std::pow(params.startParticleSizeVariance, 2) + std::pow(params.finishParticleSizeVariance, 2);
        // The mean of the squared size while it changes evenly from first to last. From 10 to 40
        // without variance it is (100 + 400 + 1600) / 3 = 700, more than the 625 that the average
        // size of 25 would give.
        const double meanArea = (first * first + first * last + last * last + spread / 3) / 3;
        // All the particles at once may cover at most 80 % of the screen's area, counting overlaps
        // in full.
        EXPECT_LT(params.maxParticles * meanArea, 0.8 * screenArea);
    }
}

TEST(ShippedPictures, TheSharedGifMoves) {
    GifFileType* gif = DGifOpenFileName(asset("WhirrelKVX_AnimatedGIF.gif").c_str(), nullptr);
    // Stops here on failure, since the calls below would use the null pointer.
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_GT(gif->ImageCount, 1);
    const GifByteType* first = gif->SavedImages[0].RasterBits;
    // The size of the whole canvas, so the comparison needs the first two frames to fill it.
    const auto pixelCount = static_cast<std::size_t>(gif->SWidth) * gif->SHeight;
    // Compares colour indexes, not colours: at least one pixel must have another index in the
    // second frame.
    EXPECT_FALSE(std::equal(first, first + pixelCount, gif->SavedImages[1].RasterBits));
    DGifCloseFile(gif, nullptr);
}

}  // namespace
}  // namespace bake
