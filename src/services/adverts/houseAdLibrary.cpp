#include "services/adverts/houseAdLibrary.h"

#include <ctime>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/saveFormat.h"
#include "core/wholeFile.h"
#include "engine/device/newFile.h"
#include "engine/net/links.h"
#include "engine/render/outsidePicture.h"

namespace services {
namespace {

namespace fs = std::filesystem;

/// In bytes. Reading a longer list would hold up a frame.
constexpr std::size_t longestList = std::size_t{128} * 1024;

/// An empty list is the server's way to show no adverts. One with nothing but unsound records is a fault.
std::optional<HouseAdList> decodeDownload(const std::string& body) {
    if (body.size() > longestList) return {};
    try {
        const nlohmann::json list = core::decodeJson(body);
        HouseAdList records = decodeHouseAds(list);
        if (!list.is_array() || (records.empty() && !list.empty())) return {};
        return records;
    } catch (const std::runtime_error&) {
        return {};
    }
}

/// In bytes: what the pictures of one list may take to download before the rest wait for a list that asks less.
constexpr std::size_t mostBytesOfAList = std::size_t{96} * 1024 * 1024;

std::set<std::string> imagesOf(const HouseAdList& list) {
    std::set<std::string> images;
    for (const auto& record : list) images.insert(record.image);
    return images;
}

/// The picture gets its name only once it is known to decode, since a picture that is there is never fetched again.
/// What fails is deleted, along with any earlier copy; what is stopped, as the game ends, changes nothing.
void keepIfPicture(const std::string& body, const fs::path& file, const std::stop_token& stop) {
    const auto decodes = [&](const fs::path& draft) { return engine::decodesAsOutsidePicture(draft, stop); };
    const bool isKept = engine::replaceWithNewFile(file, body, decodes, stop);
    std::error_code ignored;
    if (!isKept && !stop.stop_requested()) fs::remove(file, ignored);
}

}  // namespace

HouseAdLibrary::HouseAdLibrary(shell::Shell& shell, std::string s3Path)
    : shell(shell),
      s3Path(std::move(s3Path)),
      records(decodeHouseAds(shell.data.jsonHandler.loadFile(houseAdListName))) {
    core::removeAbandonedDrafts(shell.engine.device.folders.temporary);
}

void HouseAdLibrary::getLatestAdData() {
    if (s3Path.empty() || isDownloading()) return;
    // The time keeps any cache on the way from answering with an old list.
    const auto url = fmt::format("{}?{}", urlOf(houseAdListName), std::time(nullptr));
    request = shell.engine.network.get(url, [this](const std::optional<std::string>& body) {
        if (body) onList(*body);
    });
}

std::optional<fs::path> HouseAdLibrary::pictureOf(const HouseAdRecord& record) const {
    const engine::Folders& folders = shell.engine.device.folders;
    if (engine::measureOutsidePicture(folders.temporary / record.image)) return folders.temporary / record.image;
    const fs::path shipped = folders.resource / "fallback" / record.image;
    if (engine::measureOutsidePicture(shipped, engine::Links::followed)) return shipped;
    return {};
}

void HouseAdLibrary::forget(const fs::path& picture) {
    std::error_code ignored;
    if (picture.parent_path() == shell.engine.device.folders.temporary) fs::remove(picture, ignored);
}

void HouseAdLibrary::onList(const std::string& body) {
    auto decoded = decodeDownload(body);
    if (!decoded) return;

    try {
        core::writeWholeFile(shell.engine.device.folders.documents / houseAdListName, body);
    } catch (const std::runtime_error& error) {
        shell.console.err(fmt::format("Cannot keep {}: {}", houseAdListName, error.what()));
    }
    const std::set<std::string> kept = imagesOf(*decoded);
    for (const std::string& image : imagesOf(records)) {
        if (!kept.contains(image)) forget(shell.engine.device.folders.temporary / image);
    }
    records = std::move(*decoded);

    picturesToFetch.clear();
    for (const auto& record : records) {
        if (picturesToFetch.size() == mostPicturesOfAList) break;
        if (std::ranges::find(picturesToFetch, record.image) == picturesToFetch.end()) {
            picturesToFetch.insert(picturesToFetch.begin(), record.image);
        }
    }
    bytesFetched = 0;
    fetchNextPicture();
}

void HouseAdLibrary::fetchNextPicture() {
    while (!picturesToFetch.empty() && bytesFetched < mostBytesOfAList) {
        const fs::path file = shell.engine.device.folders.temporary / picturesToFetch.back();
        picturesToFetch.pop_back();
        // Only the header is read here. One that is there but can't be shown is deleted and fetched again.
        if (engine::measureOutsidePicture(file)) continue;
        forget(file);

        // Checking a large picture takes longer than a frame.
        const auto keep = [this, file](const std::string& body, const std::stop_token& stop) {
            keepIfPicture(body, file, stop);
            return [this, bytes = body.size()] {
                bytesFetched += bytes;
                fetchNextPicture();
            };
        };
        request = shell.engine.network.fetchAndRead(urlOf(file.filename()), keep, [this](auto) { fetchNextPicture(); });
        return;
    }
}

std::string HouseAdLibrary::urlOf(const std::string& name) const {
    return fmt::format("{}houseAds/{}", s3Path, engine::urlEncode(name));
}

}  // namespace services
