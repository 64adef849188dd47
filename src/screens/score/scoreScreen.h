// The player's friends on a social network, ranked by score. No button leads here at present.
#pragma once

#include "screens/menuScreen.h"
#include "screens/score/scrollingList.h"

namespace screens {

class ScoreScreen : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

private:
    void sceneCreate() override;
    void sceneEnter() override;
    void sceneExit() override;
    void sceneDestroy() override;

    void addPanel();
    void buildList();
    void addFriendRow(int rank, const shell::Friend& entry);
    void addLikeButton();
    void pressLoginButton();
    void whenOnline(engine::Action action);
    void logIn();

    [[nodiscard]] bool isLoggedIn() const { return shell.data.settings.isLoggedIn; }
    [[nodiscard]] engine::Colour ink() const { return levels::mainTextColor(shell.platform.edition); }

    std::optional<ScrollingList> list;
    engine::Ref<engine::Image> likeButton;
    engine::Request connectionTest;
    bool isGettingScores = false;  ///< The player has asked to log out, so the list can't be kept for another visit.
};

}  // namespace screens
