// Which of the two games this run is.
#pragma once

#include <string_view>

namespace core {

enum class Edition {
    ring,     ///< Tumbaloo
    spinner,  ///< Whirrel
};

/// The edition's name, which is also the name of its play scene.
constexpr std::string_view gameName(Edition edition) {
    return edition == Edition::ring ? "game" : "gameWhirrel";
}

}  // namespace core
