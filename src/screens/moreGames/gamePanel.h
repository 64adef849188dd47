// One of the more-games screen's two panels: it flips through characters until it has a game's picture to show.
#pragma once

#include "shell/shell.h"

namespace screens {

/// Draws the empty frame in which a `GamePanel` plays.
void addPanelFrame(engine::Group& parent, engine::Vec2 centre, core::Edition edition);

/// Lasts for one visit, and takes its picture and its download with it.
class GamePanel {
public:
    struct Place {
        engine::Vec2 centre;
        engine::Millis flipInterval;
        const char* fileName;  ///< For its picture, in the temporary folder.
    };

    GamePanel(engine::Group& parent, shell::Shell& shell, const Place& place);
    GamePanel(const GamePanel&) = delete;
    GamePanel& operator=(const GamePanel&) = delete;

    /// Fetches a game's picture, a touch on which will open `link`.
    void fetch(const std::string& pictureUrl, const std::string& link);

    /// One frame. A new character gets that alpha.
    void advance(engine::Millis elapsed, double characterAlpha);
    [[nodiscard]] bool isShown() const { return shown; }

private:
    static constexpr engine::Vec2 pictureSize = engine::square(512 * 0.72);

    void flip(double alpha);
    void showPicture();

    shell::Shell& shell;
    engine::Millis flipInterval;
    std::filesystem::path file;
    sheets::ImageSheet characters;
    engine::Owned<engine::Group> group;

    int flipsToGo;
    int character = 0;
    engine::Millis flipClock{};
    std::optional<engine::Picture> arrived;
    std::optional<std::string> arrivedLink;  ///< Has a value once the picture has arrived.
    bool shown = false;
    engine::Request download;
};

}  // namespace screens
