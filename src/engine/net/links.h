// Building URLs, and handing them to the player's browser.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// True for http, https and app-store links without control characters.
bool isWebOrStoreLink(std::string_view url);

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(std::string_view text);

/// Starts the desktop's link opener, without a shell and without waiting for it. It inherits standard input, output
/// and error, and no other descriptor.
/// False when the URL is not a web or store link, or there is no opener.
bool openInBrowser(const std::string& url);

}  // namespace engine
