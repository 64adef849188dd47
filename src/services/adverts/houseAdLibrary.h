// The house adverts' list and pictures: the downloaded ones where there are any, else those that ship with the game.
#pragma once

#include "services/adverts/houseAdList.h"
#include "shell/shell.h"

namespace services {

inline constexpr const char* houseAdListName = "houseAdData_v1.json";

class HouseAdLibrary {
public:
    /// The pictures that one list may have the game download: several times what a list has ever held. Those that it
    /// names further on are not fetched.
    static constexpr std::size_t mostPicturesOfAList = 48;

    HouseAdLibrary(shell::Shell& shell, std::string s3Path);

    /// Downloads the list, then its missing pictures one by one, up to a bound, and deletes those of the list before
    /// that it no longer names. What fails or doesn't decode changes nothing, and is never kept.
    void getLatestAdData();
    [[nodiscard]] bool isDownloading() const { return request.isPending(); }

    [[nodiscard]] const HouseAdList& list() const { return records; }
    /// The downloaded picture where its header is sound, else the shipped one. Only the headers are read.
    [[nodiscard]] std::optional<std::filesystem::path> pictureOf(const HouseAdRecord& record) const;
    /// Deletes a picture that was downloaded, so that it is fetched again. Leaves a shipped one alone.
    void forget(const std::filesystem::path& picture);

private:
    void onList(const std::string& body);
    void fetchNextPicture();
    [[nodiscard]] std::string urlOf(const std::string& name) const;

    shell::Shell& shell;
    std::string s3Path;
    HouseAdList records;
    std::vector<std::string> picturesToFetch;  ///< The last is next.
    std::size_t bytesFetched = 0;              ///< For the pictures of the latest list.
    engine::Request request;
};

}  // namespace services
