#include "services/adverts/houseAdLibrary.h"

#include <cerrno>
#include <ctime>
#include <set>
#include <system_error>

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

using Reading = HouseAdLibrary::Reading;

/// Ends the name of an empty file that notes a picture refused for its size, so that it is not fetched again while
/// the list names it. No picture's name ends so.
constexpr std::string_view tooLargeMark = ".tooLarge";

/// Where a reading on another thread looks.
struct Places {
    fs::path documents;
    std::optional<fs::path> pictures;  ///< None when this copy keeps no pictures.
    fs::path shipped;                  ///< The game's own folder.
};

/// An empty list is the server's way to show no adverts. One with nothing but unsound records is a fault.
std::optional<HouseAdList> decodeList(std::string_view body) {
    if (body.size() > longestServerList) return {};
    try {
        const nlohmann::json list = core::decodeJson(body);
        HouseAdList records = decodeHouseAds(list);
        if (!list.is_array() || (records.empty() && !list.empty())) return {};
        return records;
    } catch (const std::runtime_error&) {
        return {};
    }
}

/// Each once, in the list's order.
std::vector<std::string> imagesOf(const HouseAdList& list) {
    std::vector<std::string> images;
    for (const auto& record : list) {
        if (std::ranges::find(images, record.image) == images.end()) images.push_back(record.image);
    }
    return images;
}

bool isNameTaken(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

/// Whether an entry of the pictures folder is a picture, or the note of one, that the list no longer names. Whatever
/// else may stand there was not put there by the game, and is left alone.
bool isStale(const std::string& entry, const std::set<std::string>& named) {
    std::string picture = entry;
    if (picture.ends_with(tooLargeMark)) picture.resize(picture.size() - tooLargeMark.size());
    return engine::isPictureFileName(picture) && !named.contains(picture);
}

/// In bytes, of the folder's files, the drafts among them.
std::uintmax_t bytesIn(const fs::path& folder, const std::stop_token& stop) {
    std::uintmax_t bytes = 0;
    std::error_code ignored;
    for (fs::directory_iterator entry(folder, ignored); entry != end(entry) && !stop.stop_requested();
         entry.increment(ignored)) {
        std::error_code unreadable;
        const std::uintmax_t size =
            entry->symlink_status(unreadable).type() == fs::file_type::regular ? entry->file_size(unreadable) : 0;
        if (!unreadable) bytes += size;
    }
    return bytes;
}

/// Measures the list's pictures, both the downloaded and the shipped copies. For a list that has just arrived, it
/// first deletes what that list no longer names and what can't be shown, and finds what to fetch.
Reading measure(HouseAdList list, const Places& places, bool isNew, const std::stop_token& stop) {
    Reading reading;
    const std::vector<std::string> images = imagesOf(list);
    std::error_code ignored;
    if (places.pictures && isNew) {
        const std::set<std::string> named(images.begin(), images.end());
        for (fs::directory_iterator entry(*places.pictures, ignored); entry != end(entry) && !stop.stop_requested();
             entry.increment(ignored)) {
            if (isStale(entry->path().filename(), named)) fs::remove(entry->path(), ignored);
        }
    }
    for (std::size_t index = 0; index < images.size() && !stop.stop_requested(); ++index) {
        const std::string& image = images[index];
        HouseAdLibrary::Measured& each = reading.measured[image];
        each.shipped = engine::measureOutsidePicture(places.shipped / "fallback" / image, engine::Links::followed);
        if (!places.pictures) continue;
        const fs::path file = *places.pictures / image;
        each.downloaded = engine::measureOutsidePicture(file);
        if (!isNew || each.downloaded || index >= HouseAdLibrary::mostPicturesOfAList) continue;
        // One that is there but can't be shown is fetched again, unless it was refused for its size.
        fs::remove(file, ignored);
        if (!isNameTaken(file.string() + std::string(tooLargeMark))) {
            reading.toFetch.insert(reading.toFetch.begin(), image);
        }
    }
    if (places.pictures) reading.bytesHeld = bytesIn(*places.pictures, stop);
    reading.records = std::move(list);
    return reading;
}

/// The list kept from the last run, or else the shipped one.
Reading readStored(const Places& places, const std::stop_token& stop) {
    std::vector<std::string> problems;
    std::optional<HouseAdList> list;
    const fs::path kept = places.documents / houseAdListName;
    try {
        if (const auto text = core::readWholeFile(kept, longestServerList)) {
            list = decodeList(*text);
            if (!list) problems.push_back(fmt::format("Can't use {}: it is no list of adverts", kept.string()));
        }
    } catch (const std::runtime_error& error) {
        problems.push_back(fmt::format("Can't use {}: {}", kept.string(), error.what()));
    }
    if (!list) {
        try {
            list = decodeList(core::readWholeFile(places.shipped / houseAdListName, longestServerList).value_or(""));
        } catch (const std::runtime_error&) {
        }
    }
    Reading reading = measure(list.value_or(HouseAdList()), places, false, stop);
    reading.problems = std::move(problems);
    return reading;
}

/// What became of a downloaded picture.
struct Kept {
    std::optional<engine::PixelSize> size;  ///< Once it is in place.
    std::optional<std::string> failure;     ///< Why a picture that was not refused could not be put in place.
};

/// The picture gets its name only once it is known to decode, since a picture that is there is never fetched again.
/// What fails is deleted, along with any earlier copy; what is stopped, as the game ends, changes nothing.
Kept keepIfPicture(const std::string& body, const fs::path& file, const std::stop_token& stop) {
    bool isWritten = false;
    std::optional<engine::PixelSize> size;
    const auto check = [&](const fs::path& draft) {
        isWritten = true;
        size = engine::measureWholeOutsidePicture(draft, stop);
        return size.has_value();
    };
    errno = 0;
    const bool isKept = engine::replaceWithNewFile(file, body, check, stop);
    // That of the call that failed: what cleans up after it leaves this alone when it succeeds.
    const int reason = errno;
    if (isKept) return {.size = size};
    if (stop.stop_requested()) return {};
    std::error_code ignored;
    fs::remove(file, ignored);
    if (isWritten && !size) return {};
    return {.failure = reason != 0 ? std::generic_category().message(reason) : "it could not be written"};
}

/// The folder, made if need be and held for this copy, or no value after a line that says why not.
std::optional<engine::FolderLock> holdPictureFolder(const fs::path& folder, const core::Console& console) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A link could lead anywhere, and what the folder holds is deleted once no list names it.
    if (!error && fs::symlink_status(folder, error).type() != fs::file_type::directory) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    std::string reason = error.message();
    if (!error) {
        // Drafts there are cleared as a killed run's, which holds only while no other copy can write there.
        auto lock = engine::FolderLock::take(folder);
        if (lock && lock->isHeld()) return lock;
        reason = lock ? lock->whyNotHeld() : "another copy of the game is keeping its own there";
    }
    console.err(fmt::format("Keeping no advert pictures this run in {}: {}", folder.string(), reason));
    return {};
}

}  // namespace

HouseAdLibrary::HouseAdLibrary(shell::Shell& shell, std::string s3Path)
    : shell(shell),
      s3Path(std::move(s3Path)),
      pictureFolder(holdPictureFolder(shell.engine.device.folders.temporary / houseAdPictureFolderName, shell.console)),
      pictures(shell.engine.device.folders.temporary / houseAdPictureFolderName),
      whileStoredIsRead(shell.engine.clock) {
    // Only now that the folder is this copy's is what a killed run left half written there its own to clear.
    const Places places{.documents = shell.engine.device.folders.documents,
                        .pictures = pictureFolder ? std::optional(pictures) : std::nullopt,
                        .shipped = shell.engine.device.folders.resource};
    stored = engine::Job<Reading>::started([places](const std::stop_token& stop) {
        if (places.pictures) core::removeAbandonedDrafts(*places.pictures);
        return readStored(places, stop);
    });
    whileStoredIsRead.everyFrame([this] {
        if (!stored.isRunning()) takeStoredList();
    });
}

void HouseAdLibrary::getLatestAdData() {
    if (s3Path.empty() || request.isPending()) return;
    const Places places{.documents = shell.engine.device.folders.documents,
                        .pictures = pictureFolder ? std::optional(pictures) : std::nullopt,
                        .shipped = shell.engine.device.folders.resource};
    const auto read = [this, places](const std::string& body, const std::stop_token& stop) -> std::function<void()> {
        auto list = decodeList(body);
        if (!list) return {};
        std::vector<std::string> problems;
        try {
            core::writeWholeFile(places.documents / houseAdListName, body);
        } catch (const std::runtime_error& error) {
            problems.push_back(fmt::format("Cannot keep {}: {}", houseAdListName, error.what()));
        }
        auto reading = std::make_shared<Reading>(measure(std::move(*list), places, true, stop));
        reading->problems = std::move(problems);
        return [this, reading] {
            // The stored list is out of date, whether or not it has been read.
            whileStoredIsRead.clear();
            stored = {};
            take(std::move(*reading));
            fetchNextPicture();
        };
    };
    // The time keeps any cache on the way from answering with an old list.
    const auto url = fmt::format("{}?{}", urlOf(houseAdListName), std::time(nullptr));
    request = shell.engine.network.fetchAndRead(url, read, {}, longestServerList);
}

const HouseAdList& HouseAdLibrary::list() {
    if (stored.valid()) takeStoredList();
    return records;
}

std::optional<HouseAdPicture> HouseAdLibrary::pictureOf(const HouseAdRecord& record) const {
    const auto found = measured.find(record.image);
    if (found == measured.end()) return {};
    if (const auto& size = found->second.downloaded) return HouseAdPicture{pictures / record.image, *size};
    const fs::path shipped = shell.engine.device.folders.resource / "fallback" / record.image;
    if (const auto& size = found->second.shipped) return HouseAdPicture{shipped, *size};
    return {};
}

void HouseAdLibrary::forget(const fs::path& picture) {
    if (picture.parent_path() != pictures) return;
    std::error_code ignored;
    fs::remove(picture, ignored);
    if (const auto found = measured.find(picture.filename()); found != measured.end()) found->second.downloaded = {};
}

void HouseAdLibrary::takeStoredList() {
    whileStoredIsRead.clear();
    take(stored.get());
}

void HouseAdLibrary::take(Reading reading) {
    for (const std::string& problem : reading.problems) shell.console.err(problem);
    if (!reading.records) return;
    records = std::move(*reading.records);
    measured = std::move(reading.measured);
    picturesToFetch = std::move(reading.toFetch);
    bytesHeld = reading.bytesHeld;
}

void HouseAdLibrary::fetchNextPicture() {
    if (picturesToFetch.empty() || bytesHeld >= mostBytesOfPictures) return;
    const std::string name = picturesToFetch.back();
    picturesToFetch.pop_back();
    // Checking a large picture takes longer than a frame.
    const auto keep = [this, name, file = pictures / name](const std::string& body, const std::stop_token& stop) {
        return [this, name, kept = keepIfPicture(body, file, stop), bytes = body.size()] {
            // Whatever became of it, it was written to a draft in the folder first.
            bytesHeld += bytes;
            if (kept.size) measured[name].downloaded = kept.size;
            if (kept.failure)
                shell.console.err(fmt::format("Can't keep {}: {}", (pictures / name).string(), *kept.failure));
            fetchNextPicture();
        };
    };
    request = shell.engine.network.fetchAndRead(urlOf(name), keep, [this, name](engine::Network::Failure why) {
        refuse(name, why);
        fetchNextPicture();
    });
}

void HouseAdLibrary::refuse(const std::string& name, engine::Network::Failure why) {
    if (why != engine::Network::Failure::tooLarge) return;
    constexpr double megabyte = 1 << 20;
    shell.console.err(
        fmt::format("Can't keep {}: it is larger than the download limit of {:g} MB, so it is not "
                    "fetched again while the list names it",
                    (pictures / name).string(), static_cast<double>(shell.engine.network.limits.bytes) / megabyte));
    engine::replaceWithNewFile(pictures / (name + std::string(tooLargeMark)), "");
}

std::string HouseAdLibrary::urlOf(const std::string& name) const {
    return fmt::format("{}houseAds/{}", s3Path, engine::urlEncode(name));
}

}  // namespace services
