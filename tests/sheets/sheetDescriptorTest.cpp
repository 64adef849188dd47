/*
 * Compares the shipped sheet descriptors with a list of the sheets and frames they should hold.
 * shippedTwins builds that list from names and number ranges, and the tests load each descriptor
 * from the asset folder to check its size, frame numbering and layout. The last tests cover a
 * frame that belongs to another sheet and descriptors that cannot be loaded.
 */
#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/device/scratchFolder.h"
#include "engine/maths/vec2.h"
#include "sheets/sheetDescriptor.h"

namespace sheets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct ShippedSheet {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::string> frames;  ///< In any order.
};

ShippedSheet menuSheet() {
    std::vector<std::string> frames{"arrow",  "btn_back", "btn_heart", "btn_info",    "btn_score",  "btn_settings",
                                    "delete", "energy",   "lock_orig", "logo_ring_l", "logo_ring_r"};
    // These numbers are not padded, so in byte order char_10 comes before char_2.
    for (int number = 1; number <= 10; ++number) frames.push_back(fmt::format("char_{}", number));
    for (int digit = 0; digit <= 9; ++digit) frames.push_back(fmt::format("num_0{}", digit));
    for (int ring = 1; ring <= 12; ++ring) frames.push_back(fmt::format("ring_{:02}_s", ring));
    for (const char* kind : {"cogs", "heart", "info", "rings"}) {
        for (int variant = 1; variant <= 3; ++variant) frames.push_back(fmt::format("ls_particle_{}{}", kind, variant));
    }
    return {"ImagesLS", 2048, 2048, frames};
}

std::vector<ShippedSheet> shippedTwins() {
    std::vector<ShippedSheet> fullSize{
        menuSheet(),
        {"ImagesGame",
         2048,
         1024,
         {"PauseBox", "dot", "levelSelect", "lock_simple", "note", "person", "pointer", "reload", "target"}}};
    for (int ring = 1; ring <= 12; ++ring) {
        // The twelfth ring's sheet is twice as tall as the others. Its frames start empty and are
        // filled in just below.
        fullSize.push_back({fmt::format("ImagesRing{:02}", ring), 512, ring == 12 ? 1024 : 512});
        for (const char* part : {"f1", "f2", "p1", "p2", "p3"}) {
            fullSize.back().frames.push_back(fmt::format("ring_{:02}_{}", ring, part));
        }
    }
    std::vector<ShippedSheet> twins = fullSize;
    // Adds a half-size twin with the same frames, turning 14 sheets into 28. The loop reads
    // fullSize because growing the vector it walks would invalidate its iterators.
    for (const auto& full : fullSize) twins.push_back({full.name + "_h", full.width / 2, full.height / 2, full.frames});
    return twins;
}

engine::Bounds boundsOf(const SheetFrame& frame) {
    // Multiplying by 1.0 makes each value a double, since braces refuse to narrow an int variable
    // to a floating type.
    const engine::Vec2 corner{1.0 * frame.x, 1.0 * frame.y};
    return {corner, corner + engine::Vec2{1.0 * frame.width, 1.0 * frame.height}};
}

TEST(SheetDescriptor, EveryTwinHasItsSizeAndNumbersItsFramesInByteOrder) {
    // Taken by value, because its frames are sorted below.
    for (ShippedSheet expected : shippedTwins()) {
        SCOPED_TRACE(expected.name);
        const SheetDescriptor descriptor(ASSET_DIR, expected.name);
        EXPECT_TRUE(exists(std::filesystem::path(ASSET_DIR) / descriptor.textureFileName()));
        EXPECT_EQ(descriptor.getSheet().sheetContentWidth, expected.width);
        EXPECT_EQ(descriptor.getSheet().sheetContentHeight, expected.height);
        // Catches frames in the descriptor that the list does not name, which the lookups below
        // would miss.
        EXPECT_EQ(descriptor.getSheet().frames.size(), expected.frames.size());

        std::ranges::sort(expected.frames);
        int number = 0;
        // Numbers start at 1, and capitals sort before small letters: in ImagesGame, PauseBox is 1
        // and dot is 2.
        for (const auto& frame : expected.frames) EXPECT_EQ(descriptor.getFrameIndex(frame), ++number) << frame;
    }
}

TEST(SheetDescriptor, FramesLieApartInsideTheTextureAndInsideTheirUntrimmedSize) {
    for (const ShippedSheet& shipped : shippedTwins()) {
        SCOPED_TRACE(shipped.name);
        // Copied out, because the descriptor is a temporary that is gone after this statement.
        const auto frames = SheetDescriptor(ASSET_DIR, shipped.name).getSheet().frames;
        const engine::Bounds texture{.max = {1.0 * shipped.width, 1.0 * shipped.height}};
        for (const SheetFrame& frame : frames) {
            const auto overlaps = [&](const SheetFrame& other) { return boundsOf(frame).overlaps(boundsOf(other)); };
            // A frame overlaps itself, so a count of one means that it touches no other.
            EXPECT_EQ(std::ranges::count_if(frames, overlaps), 1);
            EXPECT_TRUE(texture.contains(boundsOf(frame).min) && texture.contains(boundsOf(frame).max));
            EXPECT_GT(frame.width * frame.height, 1) << "a blank frame";
            // The trimmed frame, placed at its offset, must fit within the size it had before
            // trimming.
            EXPECT_LE(frame.sourceX + frame.width, frame.sourceWidth);
            EXPECT_LE(frame.sourceY + frame.height, frame.sourceHeight);
        }
    }
}

TEST(SheetDescriptor, AFrameOfAnotherSheetHasNoNumber) {
    EXPECT_EQ(SheetDescriptor(ASSET_DIR, "ImagesRing04").getFrameIndex("ring_03_p2"), std::nullopt);
}

TEST(SheetDescriptor, AMissingOrDamagedDescriptorIsNamedInTheError) {
    const engine::ScratchFolder folder;
    create_directory(folder.path() / "images");
    // This is well-formed JSON, so its content has to be refused, not its syntax. The temporary
    // stream closes at the end of the statement, before the file is read.
    std::ofstream(folder.path() / "images/Damaged.json") << R"({"sheet": {"frames": []}})";
    for (const std::string name : {"Missing", "Damaged"}) {
        // Wrapped in a lambda because ThrowsMessage has to make the call itself to catch what it
        // throws.
        EXPECT_THAT([&] { SheetDescriptor(folder.path(), name); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(name + ".json")));
    }
}

}  // namespace
}  // namespace sheets
