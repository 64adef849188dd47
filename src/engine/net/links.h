// Building URLs, and handing them to the player's browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

/// True for http, https and app-store links without control characters.
bool isWebOrStoreLink(std::string_view url);

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(std::string_view text);

/// Starts the desktop's link opener for each link, without a shell and without waiting for it. An opener may last as
/// long as the browser that it becomes; those that have ended are reaped at the next link and when this goes, so no
/// thread waits on them, and those still running when the game ends are the system's to reap.
class LinkOpener {
public:
    LinkOpener() = default;
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;
    LinkOpener(LinkOpener&&) = delete;
    LinkOpener& operator=(LinkOpener&&) = delete;

    /// The opener inherits standard input, output and error, and no other descriptor.
    /// False when the URL is not a web or store link, or there is no opener.
    bool open(const std::string& url);

    /// The openers started that have not yet been seen to end.
    [[nodiscard]] const std::vector<pid_t>& running() const { return openers; }

private:
    void reapEnded();

    std::vector<pid_t> openers;
};

}  // namespace engine
