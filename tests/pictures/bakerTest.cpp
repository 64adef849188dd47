/*
 * Bakes small drawings, written on the spot into a scratch folder, and reads the resulting
 * pictures back pixel by pixel. Each test writes its sources first and then calls bake, which
 * plans the jobs from the files as they are at that moment and runs them. Failures are expected as
 * exceptions whose text names the culprit. The pixels are read as blue, green, red and alpha,
 * which is the order of the numbers in the expectations.
 */
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "bake/pictures/plan.h"
#include "engine/device/scratchFolder.h"
#include "pictures/bakedPicture.h"
#include "sheets/sheetDescriptor.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PictureBaker : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) const {
        create_directories((sources / name).parent_path());
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when the bake reads it.
        std::ofstream(sources / name) << text;
    }

    /// A drawing 64 pixels square, with 0,0 at its centre.
    void draw(const std::string& name, const std::string& content, const std::string& options = "") const {
        // Drawing coordinates run from -32 to 32, so a pixel at full size is the coordinate plus
        // 32.
        write(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"
                                        viewBox="-32 -32 64 64" {}>{}</svg>)",
                                options, content));
    }

    void bake() const {
        for (const Job& job : planPictures(sources, assets)) {
            // The folders must be there before the job runs.
            for (const auto& output : job.outputs) create_directories(output.parent_path());
            job.run();
            for (const auto& output : job.outputs) EXPECT_TRUE(exists(output)) << output;
        }
    }

    // Must stay above the two paths, because members are initialised in this order and both start
    // from it.
    engine::ScratchFolder folder;
    fs::path sources = folder.path() / "sources";
    fs::path assets = folder.path() / "assets";
};

TEST_F(PictureBaker, ABorrowedPieceKeepsItsOwnPaintAndCountsAsAnInput) {
    // Three files use the id ink. The tile's own leads on to this red one, while the floor has a
    // blue one that the borrowed tile must not pick up.
    draw("parts/paint.svg", R"(<linearGradient id="ink"><stop stop-color="#f00"/></linearGradient>)");
    draw("parts/tile.svg", R"svg(<linearGradient id="ink" xlink:href="parts/paint.svg#ink"/>
                                 <rect id="tile" width="32" height="32" fill="url(#ink)" opacity=".6"/>)svg");
    draw("images/deep/floor.svg", R"(<linearGradient id="ink"><stop stop-color="#00f"/></linearGradient>
                                     <use xlink:href="parts/tile.svg#tile" data-repeat="2"/>)",
         R"(data-half="true")");
    bake();

    const Bitmap half = readPng(assets / "images/deep/floor_h.png");
    ASSERT_EQ(half.size, (Size{32, 32}));
    // The tile covers pixels 32 to 64 of the drawing, so 16 to 32 at half size, and its second
    // copy lies across the centre. The 255 is red in third place, and an opacity of 0.6 gives an
    // alpha of 153.
    EXPECT_THAT(half.at(24, 24), FieldsAre(0, 0, 255, 153));
    EXPECT_THAT(half.at(8, 8), FieldsAre(0, 0, 255, 153));
    EXPECT_EQ(half.at(24, 8).a, 0);
    EXPECT_FALSE(exists(assets / "parts"));
    // The floor reaches the paint only by way of the tile, yet a change to the paint has to count
    // as a change to the floor.
    EXPECT_THAT(planPictures(sources, assets).at(0).inputs, Contains(sources / "parts/paint.svg"));
}

TEST_F(PictureBaker, AReferenceThatLeadsNowhereFailsTheBake) {
    draw("parts/tile.svg", "");
    // In turn: an id missing from the drawing itself, an id missing from a file that exists, and a
    // file that doesn't exist.
    for (const std::string reference : {"#lost", "parts/tile.svg#lost", "parts/lost.svg#tile"}) {
        draw("floor.svg", fmt::format(R"(<use xlink:href="{}"/>)", reference));
        EXPECT_THAT([this] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr("lost")));
    }
}

TEST_F(PictureBaker, ADescriptorLeadsToTheTrimmedFrameInTheTexture) {
    write("sheets/sizes.json", R"({"Tiles": {"width": 128, "height": 128}})");
    draw("sheets/Tiles/blue.svg", R"(<rect x="-32" y="-32" width="64" height="64" fill="#00f"/>)");
    draw("sheets/Tiles/red.svg", R"(<rect x="-2" y="8" width="20" height="10" fill="#f00"/>)");
    bake();

    const sheets::SheetDescriptor descriptor(assets, "Tiles_h");
    const sheets::SheetFrame red = descriptor.getSheet().frames.at(1);
    // At half size the 20 by 10 rectangle becomes 10 by 5. Its corner at -2, 8 is pixel 30, 40 of
    // the drawing and so 15, 20 here, within an untrimmed square of 32.
    EXPECT_THAT(red, FieldsAre(testing::_, testing::_, 10, 5, 15, 20, 32, 32));
    const Bitmap texture = readPng(assets / descriptor.textureFileName());
    // The first and last pixels of the frame must be red, and the one to its left clear, so an
    // offset by a single pixel shows.
    EXPECT_THAT(texture.at(red.x, red.y), FieldsAre(0, 0, 255, 255));
    EXPECT_THAT(texture.at(red.x + 9, red.y + 4), FieldsAre(0, 0, 255, 255));
    EXPECT_EQ(texture.at(red.x - 1, red.y).a, 0);

    // On a smaller sheet the bake has to stop and name the picture that found no place.
    write("sheets/sizes.json", R"({"Tiles": {"width": 80, "height": 80}})");
    EXPECT_THAT([this] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr("no room for \"red\"")));
}

TEST_F(PictureBaker, BevelsFaceAwayFromAPlateAndIntoACut) {
    draw("washer.svg", R"(<circle data-plate="6" r="28" fill="#fff"/><circle data-cut="6" r="8"/>)",
         R"(data-relief="true" data-quarter="true")");
    bake();

    const Bitmap picture = readPng(assets / "washer.png");
    EXPECT_EQ(picture.at(32, 32).a, 0);
    // Eighteen pixels above the centre, between the hole's radius of 8 and the rim's of 28.
    EXPECT_EQ(picture.at(32, 14).a, 255);

    const Bitmap normals = readPng(assets / "washer_n.png");
    // A flat normal: blue full, red and green in the middle. It is opaque even in the corner,
    // where the picture itself is clear.
    EXPECT_THAT(normals.at(0, 0), FieldsAre(255, 128, 128, 255));
    // This pixel lies 26 from the centre, within the six-pixel bevel that ends at 28. Green above
    // the middle means up, and red above it means right.
    EXPECT_GT(normals.at(32, 6).g, 190) << "the top rim faces up";
    EXPECT_GT(normals.at(57, 32).r, 190) << "the right rim faces right";
    // Eleven from the centre is within the bevel around the hole, which slopes towards the
    // opening, so above the hole it faces down.
    EXPECT_LT(normals.at(32, 21).g, 80) << "the top of the hole faces down";
    // The same spot as 32, 6 in the larger picture, with both coordinates halved.
    EXPECT_GT(readPng(assets / "quarter/washer_n_q.png").at(16, 3).g, 190);
}

}  // namespace
}  // namespace bake
