// A player's folders for one test, with the shipped assets behind them and a console that remembers.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "engine/device/scratchFolder.h"

namespace support {

/// Names are those of files in the documents folder.
struct PlayerFiles {
    // Declared ahead of `folders`, which is made from it: members are initialised in the order of
    // their declaration.
    engine::ScratchFolder scratch;
    engine::Folders folders = scratch.appFolders(ASSET_DIR);
    std::vector<std::string> printed;
    std::vector<std::string> errors;
    // Both lambdas hold this object's address, so the lines land in its own two lists, and it has
    // to stay where it was built.
    core::Console console{
        .out = [this](std::string_view line) { printed.emplace_back(line); },
        .err = [this](std::string_view line) { errors.emplace_back(line); },
    };

    [[nodiscard]] std::filesystem::path path(std::string_view name) const { return folders.documents / name; }

    void write(std::string_view name, std::string_view bytes) const { std::ofstream(path(name)) << bytes; }

    // A file that is missing reads as an empty string, just as an empty one does; `names` tells
    // the two apart.
    [[nodiscard]] std::string read(std::string_view name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(path(name)).rdbuf();
        return bytes.str();
    }

    // Throws for a missing or empty file, since an empty text isn't JSON.
    [[nodiscard]] nlohmann::json readJson(std::string_view name) const { return nlohmann::json::parse(read(name)); }

    // Looks at the top level alone, and lists folders as well as files.
    [[nodiscard]] std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folders.documents)) {
            found.insert(entry.path().filename());
        }
        return found;
    }
};

}  // namespace support
