// What the more-games screen asks its server, and what it makes of the answer.
#pragma once

#include <string>
#include <string_view>

#include "core/numbered.h"
#include "services/serviceSettings.h"
#include "shell/platform.h"

namespace screens {

struct ListedGame {
    std::string id;    ///< The server's, and unchecked.
    std::string link;  ///< Always a web or store link.

    bool operator==(const ListedGame&) const = default;
};

// Paths on the more-games server.
std::string gameListPath(core::Edition edition, std::string_view platformName);
std::string gamePicturePath(const ListedGame& game, int adImageSize);

/// Takes any bytes. An entry that is malformed, or has no usable link for this build, is left out, and so is a list
/// that is long or deeply nested. Reading the longest takes a few milliseconds, so it belongs on another thread than
/// the frames'.
core::Numbered<ListedGame> readGameList(std::string_view body, const shell::Platform& platform,
                                        const services::ServiceSettings& settings);

}  // namespace screens
