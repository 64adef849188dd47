// A fresh folder that goes, with all it holds, when its owner does.
#pragma once

#include <filesystem>

#include "engine/device/folders.h"

namespace engine {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return root; }

    /// Makes an app's writable folders inside this one.
    [[nodiscard]] Folders appFolders(const std::filesystem::path& resource) const;

private:
    std::filesystem::path root;
};

}  // namespace engine
