// What every display object has: a place in its parent, transitions, and touch and tap listeners.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/events.h"
#include "engine/maths/transform.h"
#include "engine/time/easing.h"
#include "engine/time/scope.h"

namespace engine {

class Display;
class Group;
class Renderer;

/// Display objects are shared, so a reference to a removed one is still safe to use; it just shows nothing.
template <class T>
using Ref = std::shared_ptr<T>;

/// A transition: each property that is given moves from its present value to the given one.
struct Tween {
    Millis time{};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> scale;  ///< Of both axes.
    std::optional<double> alpha;
    Easing easing = Easing::linear;
    Action then;  ///< Runs at the end, unless the transition is cancelled or its object removed.
};

/// Returns whether it took the event. One that did not lets it go on to the objects behind.
template <class Event>
using PointerListener = std::function<bool(const Event&)>;

class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Display& display);
    virtual ~Node() = default;

    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;  ///< Takes touches and taps even while invisible or transparent.
    std::string name;            ///< For finding it. An image starts with its picture's name.

    /// Takes each given property over from any transition that started earlier.
    Task animate(Tween tween);
    /// Fades to transparent, then removes the object.
    Task fadeAway(Millis time, Easing easing = Easing::linear);

    Task onTouch(PointerListener<TouchEvent> listener);
    Task onTap(PointerListener<TapEvent> listener);
    /// Sends the rest of a touch to this object alone, wherever it goes.
    void takeFocus(int touchId);
    void releaseFocus();

    void toFront();
    void toBack();

    /// Takes it, and all that it holds, off the display for good, ending its transitions and listeners.
    void remove();
    [[nodiscard]] bool isRemoved() const { return removed; }
    [[nodiscard]] Group* parent() const { return owner; }

    /// Where a point in the object's own coordinates lies in content units.
    [[nodiscard]] Vec2 localToContent(Vec2 point = {}) const { return contentTransform()(point); }
    /// The upright rectangle that it covers, in content units; for a group, the one around its children.
    [[nodiscard]] virtual Bounds contentBounds() const;
    /// Its alpha times that of every group above it, or 0 when any of them is invisible.
    [[nodiscard]] double shownAlpha() const;

protected:
    /// Below this nothing shows on an 8-bit screen, so the object counts as fully transparent.
    static constexpr double leastVisibleAlpha = 0.5 / 255;

    [[nodiscard]] virtual Transform transform() const { return Transform::placing(position, rotation, scale); }
    [[nodiscard]] Transform contentTransform() const;
    [[nodiscard]] virtual Bounds localBounds() const { return {}; }

    virtual void paint(Renderer& renderer, const Transform& toTarget, double opacity) = 0;
    /// Puts on the card what `paint` would need there, whether or not it would be drawn. See `Display::prepare`.
    virtual void prepare(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}
    /// Appends what lies under the point, front to back.
    virtual void collectHits(Vec2 point, const Transform& toContent, std::vector<Ref<Node>>& hits);
    /// Called once, on removal: lets go of textures and children.
    virtual void releaseContents() {}

    Display& display;
    Scope untilRemoved;

private:
    friend class Display;
    friend class Group;
    friend class Pointers;

    template <class Event>
    using Listeners = std::vector<std::shared_ptr<Callback<bool(const Event&)>>>;

    enum Property { x, y, turn, xScale, yScale, opacity, propertyCount };

    double& valueOf(Property property);
    template <class Event>
    Task listen(Listeners<Event>& listeners, PointerListener<Event> listener);

    Group* owner = nullptr;
    bool removed = false;
    std::array<int, propertyCount> latestTween{};  ///< Per property, the number of the transition that may move it.
    int tweenCount = 0;
    Listeners<TouchEvent> touchListeners;
    Listeners<TapEvent> tapListeners;
};

/// Holds a display object and removes it when the holder goes, so that its callbacks may capture the holder's owner.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(Ref<T> object) : node(std::move(object)) {}
    Owned(Owned&& other) noexcept = default;
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            node = std::move(other.node);
        }
        return *this;
    }
    ~Owned() { reset(); }

    void reset() {
        if (const auto old = std::exchange(node, nullptr)) old->remove();
    }

    /// Gives the object up without removing it, as when it is left to fade away on its own.
    Ref<T> release() { return std::exchange(node, nullptr); }

    [[nodiscard]] const Ref<T>& ref() const { return node; }
    T* operator->() const { return node.get(); }
    T& operator*() const { return *node; }
    /// False when empty, and once the object has been removed by any other means.
    explicit operator bool() const { return node && !node->isRemoved(); }

private:
    Ref<T> node;
};

}  // namespace engine
