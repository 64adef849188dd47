/*
 * Gives display objects their animation, listeners, place in the tree and removal. Tweens and
 * listeners are kept in `untilRemoved`, so `remove` ends them and their callbacks can use a plain
 * `this`. Transforms and alpha are worked out on demand by climbing through the owners.
 */
#include "engine/display/node.h"

#include "engine/display/display.h"

namespace engine {

Node::Node(Display& display) : display(display), untilRemoved(display.clock) {}

Task Node::animate(Tween tween) {
    // A removed object starts nothing, and the tween's `then` is never called.
    if (removed) return {};

    struct Track {
        Property property;
        double from;
        double to;
    };
    const int number = ++tweenCount;
    // The order has to match that of `valueOf`, since both are indexed by `Property`. One scale
    // target drives both axes.
    const std::array<std::optional<double>, propertyCount> targets{tween.x,     tween.y,     tween.rotation,
                                                                   tween.scale, tween.scale, tween.alpha};
    std::vector<Track> tracks;
    for (const Property property : {x, y, turn, xScale, yScale, opacity}) {
        if (!targets[property]) continue;
        tracks.push_back({property, valueOf(property), *targets[property]});
        latestTween[property] = number;
    }

    auto apply = [this, number, tracks, easing = tween.easing, then = std::move(tween.then)](double progress) {
        const bool isOver = progress == 1;
        const double eased = isOver ? 1 : ease(easing, progress);
        for (const Track& track : tracks) {
            // The newest tween of a property wins. If a second tween takes over x, the first stops
            // writing x but carries on with its other properties.
            if (latestTween[track.property] == number) valueOf(track.property) = std::lerp(track.from, track.to, eased);
        }
        // Runs after the final values are set, even if later tweens have taken over all of this
        // one's properties.
        if (isOver && then) then();
    };
    return untilRemoved.keep(display.clock.startTransition(tween.time, std::move(apply)));
}

Task Node::fadeAway(Millis time, Easing easing) {
    // Starting another alpha tween meanwhile doesn't save the object: it is still removed when
    // this one ends.
    return animate({.time = time, .alpha = 0, .easing = easing, .then = [this] { remove(); }});
}

Task Node::onTouch(PointerListener<TouchEvent> listener) {
    return listen(touchListeners, std::move(listener));
}

Task Node::onTap(PointerListener<TapEvent> listener) {
    return listen(tapListeners, std::move(listener));
}

void Node::takeFocus(int touchId) {
    display.pointers.setFocus(touchId, shared_from_this());
}

void Node::releaseFocus() {
    display.pointers.releaseFocus(*this);
}

void Node::toFront() {
    // Inserting into the same group detaches the object and appends it again. The root has no
    // owner and stays put.
    if (owner) owner->insert(shared_from_this());
}

void Node::toBack() {
    if (owner) owner->insertAtBack(shared_from_this());
}

void Node::remove() {
    // Marking it first makes a second call, even one from within the removal, do nothing.
    if (std::exchange(removed, true)) return;
    // The owner's list may hold the last reference, and detaching would then destroy the object
    // halfway through.
    const auto stayAlive = shared_from_this();
    if (owner) owner->detach(*this);
    untilRemoved.clear();
    releaseContents();
}

Bounds Node::contentBounds() const {
    return contentTransform().around(localBounds());
}

double Node::shownAlpha() const {
    if (removed || !isVisible) return 0;
    // One hidden or removed ancestor makes the whole product 0.
    return std::clamp(alpha, 0.0, 1.0) * (owner ? owner->shownAlpha() : 1);
}

Transform Node::contentTransform() const {
    return owner ? owner->contentTransform() * transform() : transform();
}

void Node::collectHits(Vec2 point, const Transform& toContent, std::vector<Ref<Node>>& hits) {
    // The test uses the upright bounds of the transformed box, so a 10 by 10 square turned by 45
    // degrees takes hits in an area about 14 by 14.
    if (toContent.around(localBounds()).contains(point)) hits.push_back(shared_from_this());
}

double& Node::valueOf(Property property) {
    const std::array<double*, propertyCount> values{&position.x, &position.y, &rotation, &scale.x, &scale.y, &alpha};
    return *values[property];
}

template <class Event>
Task Node::listen(Listeners<Event>& listeners, PointerListener<Event> listener) {
    if (removed) return {};
    // Ended listeners are cleared out only when a new one is added, which keeps the list from
    // growing without end.
    std::erase_if(listeners, [](const auto& old) { return !old->isActive(); });
    listeners.push_back(std::make_shared<Callback<bool(const Event&)>>(std::move(listener)));
    return untilRemoved.keep(Task(listeners.back()));
}

}  // namespace engine
