// Shows the adverts of Android's mediation network, which keeps its own stock.
#pragma once

#include "services/adverts/adContext.h"
#include "services/providers/advertNetworks.h"

namespace services {

/// Does nothing until the network has reported that it is ready.
class AppodealManager {
public:
    AppodealManager(AdContext& context, std::string appKey, AppodealNetwork* network);

    void init();
    void destroy() { isReady = false; }

    [[nodiscard]] bool hasLoaded(AdKind kind) const { return isReady && network->isLoaded(kind); }
    void load(AdKind kind);
    void show(AdKind kind);
    void hide(AdKind kind);

private:
    void onEvent(const AppodealEvent& event);

    AdContext& context;
    std::string appKey;
    AppodealNetwork* network;
    bool isReady = false;
    bool isRewardOwed = false;
    engine::Scope listening;
};

}  // namespace services
