/*
 * Walks the source folder and makes a job for each picture and each sheet. Drawings are loaded
 * while planning, since only a loaded drawing knows which files it borrows from, and those are the
 * job's inputs. Painting waits in `run`, whose lambda holds copies of the paths and shares
 * ownership of the drawings, so a job outlives the function that made it.
 */
#include "bake/pictures/plan.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/pictures/animation.h"
#include "bake/pictures/drawing.h"
#include "bake/pictures/painter.h"
#include "bake/pictures/relief.h"
#include "bake/pictures/sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

using SharedDrawing = std::shared_ptr<Drawing>;

constexpr int frameGap = 8;

Job flatJob(const SharedDrawing& drawing, const std::string& stem) {
    const bool hasHalf = drawing->root().attribute("data-half").as_bool();
    std::vector<fs::path> outputs{stem + ".png"};
    if (hasHalf) outputs.emplace_back(stem + "_h.png");
    return {.inputs = drawing->files(), .outputs = outputs, .run = [=] {
                writePng(paint(*drawing, drawing->size()), outputs[0]);
                // Painted again from the drawing rather than shrunk from the full picture, which
                // keeps its lines sharp.
                if (hasHalf) writePng(paint(*drawing, drawing->size().halved()), outputs[1]);
            }};
}

Job reliefJob(const SharedDrawing& drawing, const std::string& stem) {
    const bool hasQuarter = drawing->root().attribute("data-quarter").as_bool();
    // `run` picks outputs by position: picture, normal map, then the same two for the quarter.
    std::vector<fs::path> outputs{stem + ".png", stem + "_n.png"};
    if (hasQuarter) {
        // A stem of "images/ship" leads to "images/quarter/ship_q.png" and
        // "images/quarter/ship_n_q.png".
        const std::string quarterStem = fs::path(stem).parent_path() / "quarter" / fs::path(stem).filename();
        outputs.insert(outputs.end(), {quarterStem + "_q.png", quarterStem + "_n_q.png"});
    }
    return {.inputs = drawing->files(), .outputs = outputs, .run = [=] {
                const Workpiece piece = machine(*drawing);
                writePng(piece.picture(), outputs[0]);
                writePng(piece.normalMap(), outputs[1]);
                if (!hasQuarter) return;
                // Reuses the finished piece, so the steps are carried out once. Halving both sides
                // leaves a quarter of the pixels.
                const Workpiece quarter = piece.halved();
                writePng(quarter.picture(), outputs[2]);
                writePng(quarter.normalMap(), outputs[3]);
            }};
}

/// `stem` is the output's path without a suffix or an extension.
Job pictureJob(const SharedDrawing& drawing, const std::string& stem) {
    // Relief is asked for first and wins over `data-frames`. A missing frame count reads as 0 and
    // makes a flat picture.
    if (drawing->root().attribute("data-relief").as_bool()) return reliefJob(drawing, stem);
    const int frameCount = drawing->root().attribute("data-frames").as_int();
    if (frameCount <= 0) return flatJob(drawing, stem);
    const fs::path gif = stem + ".gif";
    return {.inputs = drawing->files(), .outputs = {gif}, .run = [=] { writeGif(*drawing, frameCount, gif); }};
}

Size sheetSize(const fs::path& sizesFile, const std::string& name) {
    const auto sizes = nlohmann::json::parse(std::ifstream(sizesFile));
    if (!sizes.contains(name)) throw std::runtime_error(fmt::format("{} has no size for {}", sizesFile.string(), name));
    return {sizes[name].at("width"), sizes[name].at("height")};
}

Job sheetJob(const fs::path& folder, const fs::path& sources, const std::string& stem) {
    // One file beside the sheet folders holds the sizes of all sheets, under the folders' names.
    const fs::path sizesFile = folder.parent_path() / "sizes.json";
    const Size size = sheetSize(sizesFile, folder.filename());

    // The folder is an input because its date is the only trace of a frame that was removed.
    Job job{.inputs = {folder, sizesFile},
            .outputs = {stem + ".png", stem + ".json", stem + "_h.png", stem + "_h.json"}};
    // Sorted by name, so the order of the frames does not depend on the order in which the folder
    // is listed.
    std::map<std::string, SharedDrawing> drawings;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() != ".svg") continue;
        const auto& drawing = drawings[file.stem()] = std::make_shared<Drawing>(file, sources);
        // Includes the files that a frame borrows from, so a change to a shared part also reaches
        // this sheet.
        job.inputs.insert(job.inputs.end(), drawing->files().begin(), drawing->files().end());
    }

    // The two sheets are packed separately, and a frame may lie elsewhere in the half one.
    // `writeSheet` adds the ".json" outputs itself.
    job.run = [=] {
        std::map<std::string, Bitmap> full;
        std::map<std::string, Bitmap> half;
        for (const auto& [name, drawing] : drawings) {
            full.emplace(name, paint(*drawing, drawing->size()));
            half.emplace(name, paint(*drawing, drawing->size().halved()));
        }
        writeSheet(full, {.size = size, .gap = frameGap}, stem + ".png");
        // The gap shrinks with the frames, from 8 to 4.
        writeSheet(half, {.size = size.halved(), .gap = frameGap / 2}, stem + "_h.png");
    };
    return job;
}

}  // namespace

std::vector<Job> planPictures(const fs::path& sources, const fs::path& assets) {
    std::vector<Job> jobs;
    for (const fs::path& path : fs::recursive_directory_iterator(sources)) {
        const fs::path name = path.lexically_relative(sources);
        // Only folders directly inside "sheets" count: "sheets/icons" becomes "images/icons" among
        // the assets.
        if (name.parent_path() == "sheets" && fs::is_directory(path)) {
            // Drawings under "sheets" bake only as frames, and those under "parts" only through
            // the drawings that borrow them. Any other keeps its relative path, so
            // "images/ship.svg" gets the stem "images/ship" among the assets.
            jobs.push_back(sheetJob(path, sources, assets / "images" / name.filename()));
        } else if (name.extension() == ".svg" && *name.begin() != "sheets" && *name.begin() != "parts") {
            jobs.push_back(pictureJob(std::make_shared<Drawing>(path, sources), (assets / name).replace_extension()));
        }
    }
    return jobs;
}

}  // namespace bake
