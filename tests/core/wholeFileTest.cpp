#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/wholeFile.h"
#include "support/playerFiles.h"

namespace core {
namespace {

using testing::ElementsAre;

bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

TEST(WholeFile, KeepsTheOldBytesUntilTheNewOnesAreFlushedAndThenFlushesTheFolder) {
    support::PlayerFiles files;
    files.write("save", "old");

    // What the file holds at each call is what a kill at that moment would leave.
    std::vector<std::string> seen;
    DiskCalls disk;
    disk.write = [&](int descriptor, const void* bytes, std::size_t) {
        seen.push_back("write over " + files.read("save"));
        return ::write(descriptor, bytes, 1);
    };
    disk.flush = [&](int descriptor) {
        seen.push_back((isFolder(descriptor) ? "flush the folder over " : "flush over ") + files.read("save"));
        return ::fsync(descriptor);
    };
    writeWholeFile(files.path("save"), "up", disk);

    EXPECT_THAT(seen, ElementsAre("write over old", "write over old", "flush over old", "flush the folder over up"));
    EXPECT_EQ(files.read("save"), "up");
    EXPECT_THAT(files.names(), ElementsAre("save"));
}

TEST(WholeFile, WritesThroughALinkToTheFileThatItLeadsTo) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& link, const std::filesystem::path& synced)> makeLink;
    };
    const Case cases[] = {
        {"absolute", [](const auto& link, const auto& synced) { create_symlink(synced / "save", link); }},
        {"relative", [](const auto& link, const auto&) { create_symlink("../synced/save", link); }},
        {"a link to a link",
         [](const auto& link, const auto& synced) {
             create_symlink(synced / "save", synced / "latest");
             create_symlink("../synced/latest", link);
         }},
    };
    for (const auto& [name, makeLink] : cases) {
        SCOPED_TRACE(name);
        support::PlayerFiles files;
        const std::filesystem::path synced = files.folders.documents.parent_path() / "synced";
        create_directory(synced);
        std::ofstream(synced / "save") << "old";
        makeLink(files.path("save"), synced);
        const std::filesystem::path leadsTo = read_symlink(files.path("save"));

        std::vector<bool> flushedFolders;
        writeWholeFile(files.path("save"), "new", {.flush = [&](int descriptor) {
                           flushedFolders.push_back(isFolder(descriptor));
                           return ::fsync(descriptor);
                       }});

        EXPECT_TRUE(is_symlink(files.path("save")));
        EXPECT_EQ(read_symlink(files.path("save")), leadsTo);
        EXPECT_EQ(readWholeFile(synced / "save"), "new");
        EXPECT_THAT(flushedFolders, ElementsAre(false, true));
        for (const auto& entry : std::filesystem::directory_iterator(synced)) {
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("draft")));
        }
    }
}

TEST(WholeFile, ADamagedFileBehindALinkIsSetAsideBesideItAndTheLinkStays) {
    support::PlayerFiles files;
    const std::filesystem::path synced = files.folders.documents.parent_path() / "synced";
    create_directory(synced);
    std::ofstream(synced / "save") << "{";
    create_symlink(synced / "save", files.path("save"));

    EXPECT_EQ(setAside(files.path("save")), synced / "save.damaged-1");
    writeWholeFile(files.path("save"), "new");
    EXPECT_TRUE(is_symlink(files.path("save")));
    EXPECT_EQ(readWholeFile(synced / "save"), "new");
    EXPECT_EQ(readWholeFile(synced / "save.damaged-1"), "{");
}

TEST(WholeFile, ALoopOfLinksIsRefused) {
    support::PlayerFiles files;
    create_symlink("other", files.path("save"));
    create_symlink("save", files.path("other"));
    EXPECT_THROW(writeWholeFile(files.path("save"), "new"), std::runtime_error);
    EXPECT_TRUE(is_symlink(files.path("save")));
    EXPECT_THAT(files.names(), ElementsAre("other", "save"));
}

TEST(WholeFile, TwoWritersNeverMixTheirBytes) {
    support::PlayerFiles files;
    const std::string first(20000, 'a');
    const std::string second(300, 'b');
    files.write("save", first);

    const auto keepWriting = [&](const std::string& bytes) {
        for (int round = 0; round < 20; ++round) {
            writeWholeFile(files.path("save"), bytes);
            EXPECT_THAT(readWholeFile(files.path("save")), testing::AnyOf(first, second));
        }
    };
    const std::jthread otherCopy(keepWriting, second);
    keepWriting(first);
}

TEST(WholeFile, ClearsOnlyOldDrafts) {
    support::PlayerFiles files;
    for (const char* name : {"save", "save.damaged-1", "save.draft-abcdef"}) {
        files.write(name, "old");
        last_write_time(files.path(name), last_write_time(files.path(name)) - std::chrono::hours(2));
    }
    files.write("save.draft-ghijkl", "still being written");

    removeAbandonedDrafts(files.folders.documents);
    EXPECT_THAT(files.names(), ElementsAre("save", "save.damaged-1", "save.draft-ghijkl"));
}

}  // namespace
}  // namespace core
