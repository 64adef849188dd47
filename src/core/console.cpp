#include "core/console.h"

#include <cstdio>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace core {
namespace {

Console::Sink writingTo(std::FILE* stream) {
    // Not fmt::print, which throws when the stream is full or closed: a lost message must not end the game.
    return [stream](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stream); };
}

void dump(const Console::Sink& sink, const nlohmann::json& value, const std::string& indent, const std::string& label) {
    if (!value.is_structured()) return sink(indent + label + value.dump());
    sink(indent + label + "{");
    int number = 0;
    for (const auto& entry : value.items()) {
        const std::string key = value.is_array() ? std::to_string(++number) : entry.key();
        dump(sink, entry.value(), indent + "  ", fmt::format("[{}] => ", key));
    }
    sink(indent + "}");
}

}  // namespace

Console Console::standard() {
    return {.out = writingTo(stdout), .err = writingTo(stderr)};
}

void Console::print(const nlohmann::json& value) const {
    dump(out, value, "", "");
}

}  // namespace core
