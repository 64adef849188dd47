// The more-games screen: two of the maker's other apps, picked at random from a server's list.
#pragma once

#include "screens/menuScreen.h"
#include "screens/moreGames/gameList.h"
#include "screens/moreGames/gamePanel.h"

namespace screens {

/// Returns to level select by itself when it has had nothing to show for a while.
class AdvertsScreen : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override;

    void requestList();
    /// Of the list, which is read on another thread.
    void fetchPictures(core::Numbered<ListedGame> games);
    void advance(engine::Millis elapsed);

    core::PerSide<std::optional<GamePanel>> panels;
    engine::Millis remaining{};
    engine::Request listRequest;
};

}  // namespace screens
