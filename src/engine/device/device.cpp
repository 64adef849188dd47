/*
 * Hands a link to the host's `launchUrl` only after `isWebOrStoreLink` accepts it.
 */
#include "engine/device/device.h"

#include "engine/net/links.h"

namespace engine {

bool Device::openUrl(const std::string& url) {
    return isWebOrStoreLink(url) && launchUrl(url);
}

}  // namespace engine
