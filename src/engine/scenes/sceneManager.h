// Keeps the scenes by name, and changes between them.
#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "engine/scenes/scene.h"

namespace engine {

struct SceneEffect {
    enum class Kind { cut, crossFade, fade };

    Kind kind = Kind::cut;
    Millis time{};
};

/// Both scenes show at once.
constexpr SceneEffect crossFade(Millis time) {
    return {SceneEffect::Kind::crossFade, time};
}

/// The old scene fades out in the first half of the time, and the new one in during the second.
constexpr SceneEffect fade(Millis time) {
    return {SceneEffect::Kind::fade, time};
}

/// Every request waits for a safe point: the end of the event or frame that made it, and of any change under way.
/// Loads, purges and removals then run in the order asked, before any change.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Display& display);
    ~SceneManager() { clear(); }

    void define(std::string_view name, Factory factory);

    /// Exits the current scene, creates the new one if need be, makes it current, plays the effect with pointer input
    /// blocked, and enters it. Does nothing if by then that scene is current.
    void gotoScene(std::string_view name, SceneEffect effect = {});
    /// Exits the current scene and enters it again, keeping its view.
    void reloadScene();
    /// Creates a scene's view without showing it.
    void loadScene(std::string_view name);
    /// Destroys a scene's view, unless it is current or has none.
    void purgeScene(std::string_view name);
    /// Purges a scene and drops the scene object too.
    void removeScene(std::string_view name);

    /// Empty before the first change.
    [[nodiscard]] const std::string& currentName() const { return current; }
    /// For tools that report on it. Null before the first change.
    [[nodiscard]] const Scene* currentScene() const {
        return current.empty() ? nullptr : slots.at(current).scene.get();
    }
    /// A change is waiting or under way, so the current scene is about to exit or has not yet entered.
    [[nodiscard]] bool isChanging() const { return isPlayingEffect || !changes.empty(); }

    /// The safe point. The engine calls it after every event and frame.
    void settle();
    /// Drops every scene and definition without running a handler, for when what they refer to is going.
    void clear();

private:
    struct Slot {
        Factory factory;
        std::unique_ptr<Scene> scene;
        Ref<Group> holder;  ///< Carries the effects, so that the view's own alpha stays the scene's to set.
    };

    Slot& slotOf(std::string_view name);
    void create(Slot& slot);
    void destroy(Slot& slot);
    void exitCurrent();
    void startChange(const std::string& name, SceneEffect effect);
    void finishChange(const Ref<Group>& outgoing);

    Display& display;
    Ref<Group> layer;
    std::map<std::string, Slot, std::less<>> slots;
    std::string current;
    std::deque<Action> chores;
    std::deque<Action> changes;
    bool isPlayingEffect = false;
    Scope effects;
};

}  // namespace engine
