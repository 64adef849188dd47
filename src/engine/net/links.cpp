/*
 * Checks links, percent-encodes text for them, and starts `xdg-open` as a child process for each
 * link that passes the check. The id of each child is kept until the system reports that it has
 * ended, which is asked without waiting at the next `open` and on destruction.
 */
#include "engine/net/links.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

bool isWebOrStoreLink(std::string_view url) {
    constexpr std::array<std::string_view, 5> schemes{"http://", "https://", "market://", "amzn://", "itms-apps://"};
    const auto beginsUrl = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(schemes, beginsUrl) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

std::string urlEncode(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        if (plain.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // Works byte by byte: a space becomes "%20", and a two-byte UTF-8 letter such as C3 A9
            // becomes "%C3%A9". Without the cast, a negative `char` would not format as two
            // digits.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

LinkOpener::~LinkOpener() {
    reapEnded();
}

bool LinkOpener::open(const std::string& url) {
    reapEnded();
    if (!isWebOrStoreLink(url)) return false;
    std::string opener = "xdg-open";
    // The argument array needs writable characters, hence the copies.
    std::string link = url;
    const std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};
    // The opener, and the browser that it may become, get standard input, output and error alone: none of the
    // connections and files that the game holds, whether or not they were marked to close.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    pid_t child = 0;
    const bool isStarted = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                           posix_spawnp(&child, opener.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (isStarted) openers.push_back(child);
    return isStarted;
}

void LinkOpener::reapEnded() {
    // The result is 0 only while the child still runs. Its id means that it has ended, and -1 that
    // there is nothing to wait for, so both drop the entry.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
