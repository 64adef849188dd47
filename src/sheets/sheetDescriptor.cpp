/*
 * Reads a sheet's JSON descriptor into a list of frames and a map from frame names to their
 * numbers. Everything is loaded in the constructor, so a descriptor that exists is complete, and
 * later calls just look things up.
 */
#include "sheets/sheetDescriptor.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace sheets {
namespace {

SheetFrame toFrame(const nlohmann::json& json) {
    const int width = json.at("width");
    const int height = json.at("height");
    return {
        .x = json.at("x"),
        .y = json.at("y"),
        .width = width,
        .height = height,
        .sourceX = json.value("sourceX", 0),
        .sourceY = json.value("sourceY", 0),
        .sourceWidth = json.value("sourceWidth", width),
        .sourceHeight = json.value("sourceHeight", height),
    };
}

Sheet toSheet(const nlohmann::json& json) {
    Sheet sheet{.sheetContentWidth = json.at("sheetContentWidth"), .sheetContentHeight = json.at("sheetContentHeight")};
    for (const auto& frame : json.at("frames")) sheet.frames.push_back(toFrame(frame));
    return sheet;
}

}  // namespace

SheetDescriptor::SheetDescriptor(const std::filesystem::path& resourceFolder, std::string_view name)
    : texture(fmt::format("images/{}.png", name)) {
    // "ImagesLS_h" has its texture at images/ImagesLS_h.png and its descriptor beside it at
    // images/ImagesLS_h.json.
    const auto file = (resourceFolder / texture).replace_extension(".json");
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot open the sheet descriptor {}", file.string()));
    try {
        const auto json = nlohmann::json::parse(stream);
        sheet = toSheet(json.at("sheet"));
        json.at("frameIndex").get_to(frameIndex);
    } catch (const nlohmann::json::exception& error) {
        // JSON errors are rethrown with the file's path, so that the message tells which sheet is
        // damaged.
        throw std::runtime_error(fmt::format("Cannot read the sheet descriptor {}: {}", file.string(), error.what()));
    }
}

std::optional<int> SheetDescriptor::getFrameIndex(std::string_view frameName) const {
    const auto found = frameIndex.find(frameName);
    if (found == frameIndex.end()) return std::nullopt;
    return found->second;
}

}  // namespace sheets
