// Routes touches to the display objects under them, and makes taps of the ones that stay put.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/events.h"

namespace engine {

class Group;
class Node;

class Pointers {
public:
    explicit Pointers(Group& stage) : stage(stage) {}

    /// Without it, a touch that begins while another is down is ignored from start to end.
    bool isMultitouch = false;

    void send(const TouchEvent& event);

    /// Cancels the touches that are down, and ignores every touch that begins before `unblock`.
    void block();
    void unblock() { isBlocked = false; }
    void cancelAll();

    /// The focus ends with the touch, or with the object.
    void setFocus(int touchId, const std::shared_ptr<Node>& node);
    void releaseFocus(const Node& node);

private:
    struct Touch {
        TouchEvent latest;
        Vec2 start;
        bool hasDragged = false;
        std::weak_ptr<Node> focus;
    };

    void deliver(const TouchEvent& event, const std::shared_ptr<Node>& focus);
    void deliver(const TapEvent& event);
    [[nodiscard]] std::vector<std::shared_ptr<Node>> hitsAt(Vec2 point) const;

    Group& stage;
    std::map<int, Touch> touches;
    bool isBlocked = false;
};

}  // namespace engine
