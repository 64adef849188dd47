// An environment variable that holds a value for as long as a test needs it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace support {

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* variable, const std::string& value) : name(variable) {
        if (const char* current = std::getenv(name)) original = current;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariable() { original ? setenv(name, original->c_str(), 1) : unsetenv(name); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> original;
};

}  // namespace support
