// The real game's executable, started as a player starts it, on a display of the test's own and in folders of its own.
// The test watches it from outside: its window through the display, its standard error, how and when it ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "core/progress.h"
#include "desktop/virtualDisplay.h"
#include "engine/device/scratchFolder.h"
#include "engine/time/duration.h"

namespace support {

struct GameLaunch {
    /// Added to the test's own environment.
    std::vector<std::pair<std::string, std::string>> variables;
    /// What an earlier run saved. Without it, this is a first run.
    std::optional<core::Progress> progress;
};

class GameProcess {
public:
    /// Starts Whirrel, and throws when it can't.
    GameProcess(VirtualDisplay& screen, const GameLaunch& launch = {});
    /// Kills the game if it is still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Looks at the game until `isDone` holds, and returns whether it did within `limit`. False also once the game
    /// has ended.
    bool waitUntil(const std::function<bool()>& isDone, engine::Millis limit);
    /// Its window, or 0 before it shows.
    [[nodiscard]] unsigned long window() const;
    /// What its window shows, or nothing when it does not show.
    [[nodiscard]] engine::Bitmap windowPicture() const;
    /// Its exit status, once it ends within `limit`, as `waitpid` gives it.
    std::optional<int> waitForEnd(engine::Millis limit);
    void signal(int number) const;

    /// What it has written to its standard error, line by line.
    [[nodiscard]] std::vector<std::string> errorLines() const;
    /// As the next run would load it, or none when it would load it with a complaint.
    [[nodiscard]] std::optional<core::Progress> savedProgress() const;

private:
    [[nodiscard]] engine::Folders folders() const;

    VirtualDisplay& screen;
    const engine::ScratchFolder scratch;
    pid_t process = 0;
    int endNotice = -1;  ///< Readable once the game has ended.
    std::optional<int> status;
};

}  // namespace support
