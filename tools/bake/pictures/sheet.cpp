/*
 * Trims each frame to its visible part, packs the trimmed rectangles and copies them into one
 * texture, while the descriptor records position and trimming. Placing comes before any writing,
 * so frames that do not fit leave no files behind.
 */
#include "bake/pictures/sheet.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

namespace bake {
namespace {

struct Placement {
    std::string name;
    Rect kept;  ///< Inside the untrimmed frame.
    int x = 0;
    int y = 0;
};

bool pack(std::vector<stbrp_rect>& rects, Size room, int heuristic) {
    // One node for each pixel of width lets the packer work without rounding widths up.
    std::vector<stbrp_node> nodes(room.width);
    stbrp_context context;
    stbrp_init_target(&context, room.width, room.height, nodes.data(), room.width);
    // Has to follow the initialisation, which resets the heuristic.
    stbrp_setup_heuristic(&context, heuristic);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

std::vector<Placement> place(const std::map<std::string, Bitmap>& frames, SheetLayout layout) {
    std::vector<Placement> placements;
    std::vector<stbrp_rect> rects;
    for (const auto& [name, bitmap] : frames) {
        const Rect kept = visiblePart(bitmap);
        placements.push_back({.name = name, .kept = kept});
        // The gap is added once to each side length and split around the frame below. With a gap
        // of 8, a frame 20 wide takes 28: packed at 0 it lies at 4, and the next one beside it at
        // 28 + 4 = 32, which leaves 8 between them.
        rects.push_back({.w = kept.size.width + layout.gap, .h = kept.size.height + layout.gap});
    }
    if (!pack(rects, layout.size, STBRP_HEURISTIC_Skyline_BL_sortHeight)) {
        // A second heuristic may succeed where the first did not. Its results replace the first
        // ones, and the loop below checks them.
        pack(rects, layout.size, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    }

    // The packer hands the rectangles back in their original order, so an index still means the
    // same frame in both lists.
    for (std::size_t index = 0; index < rects.size(); ++index) {
        if (rects[index].was_packed == 0) {
            throw std::runtime_error(fmt::format("The frames do not fit in {} x {}: there is no room for \"{}\"",
                                                 layout.size.width, layout.size.height, placements[index].name));
        }
        placements[index].x = rects[index].x + layout.gap / 2;
        placements[index].y = rects[index].y + layout.gap / 2;
    }
    return placements;
}

nlohmann::json describe(const Placement& placement, Size untrimmed) {
    const Rect& kept = placement.kept;
    nlohmann::json frame{
        {"x", placement.x}, {"y", placement.y}, {"width", kept.size.width}, {"height", kept.size.height}};
    // An untrimmed frame needs no source fields. For a trimmed one they tell where the kept part
    // lay in the full frame.
    if (kept.size != untrimmed) {
        frame.update({{"sourceX", kept.x},
                      {"sourceY", kept.y},
                      {"sourceWidth", untrimmed.width},
                      {"sourceHeight", untrimmed.height}});
    }
    return frame;
}

}  // namespace

void writeSheet(const std::map<std::string, Bitmap>& frames, SheetLayout layout, const std::filesystem::path& texture) {
    Bitmap packed(layout.size);
    nlohmann::json descriptor;
    // Stays valid when "frameIndex" is added below, since the JSON object does not move its
    // values.
    nlohmann::json& sheet = descriptor["sheet"];
    sheet = {{"sheetContentWidth", layout.size.width}, {"sheetContentHeight", layout.size.height}};
    for (const Placement& placement : place(frames, layout)) {
        const Bitmap& frame = frames.at(placement.name);
        copyPart(frame, placement.kept, packed, placement.x, placement.y);
        sheet["frames"].push_back(describe(placement, frame.size));
        // Read after the frame is appended, so indices start at 1.
        descriptor["frameIndex"][placement.name] = sheet["frames"].size();
    }

    writePng(packed, texture);
    std::ofstream file(std::filesystem::path(texture).replace_extension(".json"));
    // `std::endl` flushes, so a failed write shows in this check.
    if (!(file << descriptor.dump(2) << std::endl)) throw std::runtime_error("Cannot write the descriptor");
}

}  // namespace bake
