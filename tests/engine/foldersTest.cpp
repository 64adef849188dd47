#include <fstream>

#include <gtest/gtest.h>

#include "engine/device/scratchFolder.h"

namespace engine {

TEST(Folders, OnlyAReadableFileExists) {
    const ScratchFolder scratch;
    std::ofstream(scratch.path() / "present") << "x";

    EXPECT_TRUE(fileExists(scratch.path() / "present"));
    EXPECT_FALSE(fileExists(scratch.path() / "absent"));
    EXPECT_FALSE(fileExists(scratch.path()));
}

}  // namespace engine
