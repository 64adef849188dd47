/*
 * Keeps a record of each touch that is down and sends its events to the object that has its focus,
 * or else to the objects under the point until one of them answers true. An event without a record
 * goes nowhere, so a touch that was refused when it began stays silent to its end. A tap follows
 * the end of a touch that never strayed too far.
 */
#include "engine/input/pointers.h"

#include "engine/display/group.h"

namespace engine {
namespace {

/// How far a touch may stray, in content units, and still be a tap.
constexpr double tapSlop = 14;

/// Every listener of one object hears the event, whatever the others answer.
template <class Listeners, class Event>
bool tell(const Listeners& listeners, const Event& event) {
    bool isHandled = false;
    // Walks a copy, so a listener may add or remove listeners while the loop runs.
    for (const auto& slot : Listeners(listeners)) {
        if (const auto listener = slot->lock()) isHandled |= (*listener)(event);
    }
    return isHandled;
}

}  // namespace

void Pointers::send(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && !isBlocked && (isMultitouch || touches.empty())) {
        touches[event.id] = {.start = event.point};
    }
    const auto entry = touches.find(event.id);
    if (entry == touches.end()) return;

    Touch& touch = entry->second;
    touch.latest = event;
    // Straying is remembered: a touch that moves 15 units away and comes back makes no tap, while
    // one that strays exactly 14 still does.
    touch.hasDragged |= length(event.point - touch.start) > tapSlop;
    const bool isTap = event.phase == TouchPhase::ended && !touch.hasDragged;
    const auto focus = touch.focus.lock();
    // The record goes before any listener runs, as listeners may change the map. From here on
    // `touch` and `entry` are invalid, which is why the focus and the tap are settled above.
    if (event.isRelease()) touches.erase(entry);

    deliver(event, focus);
    if (isTap) deliver(TapEvent{event.point, event.source});
}

void Pointers::block() {
    isBlocked = true;
    cancelAll();
}

void Pointers::cancelAll() {
    // Ends because `send` erases the record of a cancelled touch. Starting from the first record
    // each time holds even when a listener changes the map.
    while (!touches.empty()) {
        TouchEvent event = touches.begin()->second.latest;
        event.phase = TouchPhase::cancelled;
        send(event);
    }
}

void Pointers::setFocus(int touchId, const std::shared_ptr<Node>& node) {
    if (const auto entry = touches.find(touchId); entry != touches.end()) entry->second.focus = node;
}

void Pointers::releaseFocus(const Node& node) {
    for (auto& [id, touch] : touches) {
        if (touch.focus.lock().get() == &node) touch.focus.reset();
    }
}

void Pointers::deliver(const TouchEvent& event, const std::shared_ptr<Node>& focus) {
    // An object that has been removed loses its claim, and the touch falls back to whatever lies
    // under it.
    const bool isFocused = focus && !focus->isRemoved();
    for (const auto& node : isFocused ? std::vector{focus} : hitsAt(event.point)) {
        if (tell(node->touchListeners, event)) return;
    }
}

void Pointers::deliver(const TapEvent& event) {
    for (const auto& node : hitsAt(event.point)) {
        if (tell(node->tapListeners, event)) return;
    }
}

std::vector<std::shared_ptr<Node>> Pointers::hitsAt(Vec2 point) const {
    std::vector<std::shared_ptr<Node>> hits;
    stage.collectHits(point, stage.transform(), hits);
    return hits;
}

}  // namespace engine
