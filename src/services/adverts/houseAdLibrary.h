// The house adverts' list and pictures: the downloaded ones where there are any, else those that ship with the game.
// Every list, stored or downloaded, is read and its pictures measured on another thread than the frames'.
#pragma once

#include <map>

#include "engine/device/folderLock.h"
#include "services/adverts/houseAdList.h"
#include "services/serviceSettings.h"
#include "shell/shell.h"

namespace services {

inline constexpr const char* houseAdListName = "houseAdData_v1.json";
/// Within the cache folder. It holds nothing but the pictures and what is noted of them.
inline constexpr const char* houseAdPictureFolderName = "houseAds";

/// A picture of an advert, with the size that it measured when it was last looked at.
struct HouseAdPicture {
    std::filesystem::path file;
    engine::PixelSize size;

    bool operator==(const HouseAdPicture&) const = default;
};

class HouseAdLibrary {
public:
    /// The pictures that one list may have the game download: several times what a list has ever held. Those that it
    /// names further on are not fetched.
    static constexpr std::size_t mostPicturesOfAList = 48;
    /// In bytes: what the pictures folder may hold, drafts included, before the rest wait for a list that asks less.
    static constexpr std::uintmax_t mostBytesOfPictures = std::uintmax_t{96} * 1024 * 1024;

    /// Starts to read the list kept from the last run, or else the shipped one. The pictures folder is this copy's
    /// alone while the library lives: a copy that finds it held by another keeps no pictures.
    HouseAdLibrary(shell::Shell& shell, std::string s3Path);

    /// Downloads the list, then its missing pictures one by one, up to a bound, and deletes the pictures that it no
    /// longer names. What fails or doesn't decode changes nothing, and is never kept.
    void getLatestAdData();
    /// True while a list is being read, the stored one included, or a picture downloaded.
    [[nodiscard]] bool isDownloading() const { return request.isPending() || stored.valid(); }

    /// Waits for the stored list if it is still being read, which it is only in a run's first moments.
    [[nodiscard]] const HouseAdList& list();
    /// The downloaded picture where it measured as sound, else the shipped one. Reads nothing.
    [[nodiscard]] std::optional<HouseAdPicture> pictureOf(const HouseAdRecord& record) const;
    /// Deletes a picture that was downloaded, so that it is fetched again. Leaves a shipped one alone.
    void forget(const std::filesystem::path& picture);

    /// The sizes of the two copies of a picture that there may be.
    struct Measured {
        std::optional<engine::PixelSize> downloaded;
        std::optional<engine::PixelSize> shipped;
    };

    /// What reading a list, and measuring its pictures, make on another thread.
    struct Reading {
        std::optional<HouseAdList> records;  ///< None for a list that could not be used.
        std::map<std::string, Measured> measured;
        std::vector<std::string> toFetch;  ///< The last is next.
        std::uintmax_t bytesHeld = 0;
        std::vector<std::string> problems;  ///< One line each, for the console.
    };

private:
    void takeStoredList();
    void take(Reading reading);
    void fetchNextPicture();
    void refuse(const std::string& name, engine::Network::Failure why);
    [[nodiscard]] std::string urlOf(const std::string& name) const;

    shell::Shell& shell;
    std::string s3Path;
    std::optional<engine::FolderLock> pictureFolder;  ///< Held while the pictures are this copy's to keep.
    const std::filesystem::path pictures;
    HouseAdList records;
    std::map<std::string, Measured> measured;  ///< By name, of the pictures of `records`.
    std::vector<std::string> picturesToFetch;  ///< The last is next.
    std::uintmax_t bytesHeld = 0;              ///< By the pictures folder, with what has been fetched into it since.
    engine::Job<Reading> stored;
    engine::Scope whileStoredIsRead;
    engine::Request request;
};

}  // namespace services
