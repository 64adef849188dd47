#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "core/wholeFile.h"
#include "support/playerFiles.h"

namespace core {
namespace {

using testing::ElementsAre;

TEST(WholeFile, KeepsTheOldBytesUntilTheNewOnesAreFlushed) {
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
        seen.push_back("flush over " + files.read("save"));
        return ::fsync(descriptor);
    };
    writeWholeFile(files.path("save"), "up", disk);

    EXPECT_THAT(seen, ElementsAre("write over old", "write over old", "flush over old"));
    EXPECT_EQ(files.read("save"), "up");
    EXPECT_THAT(files.names(), ElementsAre("save"));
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
