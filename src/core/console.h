// Where the game's plain messages go, so that tools can keep their own output clean and tests can read them.
#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace core {

/// Each sink takes one line, without its line break. By default they drop it.
struct Console {
    using Sink = std::function<void(std::string_view)>;

    Sink out = [](std::string_view) {};
    Sink err = [](std::string_view) {};

    /// Writes to the process's stdout and stderr.
    static Console standard();

    /// A debugging dump of a value, one entry a line.
    void print(const nlohmann::json& value) const;
};

}  // namespace core
