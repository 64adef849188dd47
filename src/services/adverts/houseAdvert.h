// One house advert on the screen, above every scene: it dims the screen at once, slides in once its picture is ready,
// counts down, and slides out when it is closed.
#pragma once

#include "services/adverts/houseAdList.h"
#include "shell/shell.h"

namespace services {

/// Where the record's picture stands on a screen of this size, about that screen's centre.
engine::Bounds houseAdPictureBounds(const HouseAdRecord& record, engine::Vec2 screen);

class HouseAdvert {
public:
    /// Runs once, as the advert starts to leave.
    using OnClose = std::function<void(bool saidYes)>;

    /// Covers the screen, and takes every touch, from now on. Going without being closed takes it all away.
    HouseAdvert(shell::Shell& shell, const HouseAdRecord& record, OnClose onClose);

    /// Slides the advert in over the cover, with its picture already on the card when it first comes into sight.
    void reveal(const engine::Picture& picture);

    /// True until it has slid out.
    [[nodiscard]] bool isShowing() const { return overlay || frame; }
    void close(bool saidYes = false);

private:
    void addButtons(const engine::Bounds& picture);
    void addButton(const std::string& caption, const engine::Look& look, bool isYes);
    void addCountdown(const engine::Bounds& picture);
    void countDown();
    void offerToClose();
    void fitWindow();

    shell::Shell& shell;
    const HouseAdRecord record;  ///< A copy, since a new list may arrive before the picture is ready.
    OnClose onClose;
    const engine::Vec2 screen;  ///< The window's size when the advert opened. All is laid out about its centre.
    const double designScale;   ///< Content units to one of the record's.
    const engine::Millis length;

    engine::Owned<engine::Box> overlay;
    engine::Owned<engine::Group> frame;  ///< Shrinks and grows with the window.
    engine::Ref<engine::Group> advert;   ///< Slides within the frame.
    engine::Ref<engine::Group> buttons;
    engine::Ref<engine::Group> countdown;
    std::vector<engine::Ref<engine::Text>> digits;

    engine::FrameClock frameClock;
    engine::Millis elapsed{};
    bool areButtonsLive = false;
    engine::Task counting;
    engine::Scope whileAlive;
};

}  // namespace services
