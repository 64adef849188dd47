// One screen of an app, and the four phases of its life.
#pragma once

#include "engine/display/group.h"

namespace engine {

/// A scene object is made at its first use and lasts until it is removed. In that time its view may be created and
/// destroyed many times, and each view entered and left many times.
class Scene {
public:
    explicit Scene(Clock& clock) : whileLoaded(clock), whileShown(clock) {}
    virtual ~Scene() = default;

protected:
    /// Fills the new, empty `view`.
    virtual void sceneCreate() {}
    /// The scene is fully shown and takes input.
    virtual void sceneEnter() {}
    /// The scene is no longer current, though it is still drawn until the change is over.
    virtual void sceneExit() {}
    /// The view is about to be removed.
    virtual void sceneDestroy() {}

    Ref<Group> view;
    Scope whileLoaded;  ///< Cleared when the view is destroyed.
    Scope whileShown;   ///< Cleared when the scene exits.

private:
    friend class SceneManager;
};

}  // namespace engine
