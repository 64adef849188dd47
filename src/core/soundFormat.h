// Which of the two shipped copies of every sound this run plays.
#pragma once

#include <string>
#include <string_view>

namespace core {

struct SoundFormat {
    std::string soundFolder = "Android";
    std::string audioType = ".ogg";

    /// The sound's file, from the resource folder.
    [[nodiscard]] std::string path(std::string_view name) const {
        return "audio/" + soundFolder + "/" + std::string(name) + audioType;
    }
};

}  // namespace core
