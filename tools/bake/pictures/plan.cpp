#include "bake/pictures/plan.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/pictures/drawing.h"
#include "bake/pictures/painter.h"
#include "bake/pictures/sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

using SharedDrawing = std::shared_ptr<const Drawing>;

constexpr int frameGap = 8;

/// `stem` is the output's path without a suffix or an extension.
Job pictureJob(const SharedDrawing& drawing, const std::string& stem) {
    const bool hasHalf = drawing->root().attribute("data-half").as_bool();
    std::vector<fs::path> outputs{stem + ".png"};
    if (hasHalf) outputs.emplace_back(stem + "_h.png");
    return {.inputs = drawing->files(), .outputs = outputs, .run = [=] {
                writePng(paint(*drawing, drawing->size()), outputs[0]);
                if (hasHalf) writePng(paint(*drawing, drawing->size().halved()), outputs[1]);
            }};
}

Size sheetSize(const fs::path& sizesFile, const std::string& name) {
    const auto sizes = nlohmann::json::parse(std::ifstream(sizesFile));
    if (!sizes.contains(name)) throw std::runtime_error(fmt::format("{} has no size for {}", sizesFile.string(), name));
    return {sizes[name].at("width"), sizes[name].at("height")};
}

Job sheetJob(const fs::path& folder, const fs::path& sources, const std::string& stem) {
    const fs::path sizesFile = folder.parent_path() / "sizes.json";
    const Size size = sheetSize(sizesFile, folder.filename());

    // The folder is an input because its date is the only trace of a frame that was removed.
    Job job{.inputs = {folder, sizesFile},
            .outputs = {stem + ".png", stem + ".json", stem + "_h.png", stem + "_h.json"}};
    std::map<std::string, SharedDrawing> drawings;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() != ".svg") continue;
        const auto& drawing = drawings[file.stem()] = std::make_shared<Drawing>(file, sources);
        job.inputs.insert(job.inputs.end(), drawing->files().begin(), drawing->files().end());
    }

    job.run = [=] {
        std::map<std::string, Bitmap> full;
        std::map<std::string, Bitmap> half;
        for (const auto& [name, drawing] : drawings) {
            full.emplace(name, paint(*drawing, drawing->size()));
            half.emplace(name, paint(*drawing, drawing->size().halved()));
        }
        writeSheet(full, {.size = size, .gap = frameGap}, stem + ".png");
        writeSheet(half, {.size = size.halved(), .gap = frameGap / 2}, stem + "_h.png");
    };
    return job;
}

}  // namespace

std::vector<Job> planPictures(const fs::path& sources, const fs::path& assets) {
    std::vector<Job> jobs;
    for (const fs::path& path : fs::recursive_directory_iterator(sources)) {
        const fs::path name = path.lexically_relative(sources);
        if (name.parent_path() == "sheets" && fs::is_directory(path)) {
            jobs.push_back(sheetJob(path, sources, assets / "images" / name.filename()));
        } else if (name.extension() == ".svg" && *name.begin() != "sheets" && *name.begin() != "parts") {
            jobs.push_back(pictureJob(std::make_shared<Drawing>(path, sources), (assets / name).replace_extension()));
        }
    }
    return jobs;
}

}  // namespace bake
