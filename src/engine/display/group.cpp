/*
 * Makes display objects, keeps them in drawing order and passes painting, preparing and
 * hit-testing down to them. The `add` methods build an object and hand it to `insert`, where
 * `adopt` takes it from its former owner before it joins `nodes`. The group's list holds strong
 * references, while a child's `owner` is a plain pointer, so the two have to change together.
 */
#include "engine/display/group.h"

#include "engine/display/display.h"
#include "engine/display/emitter.h"
#include "engine/render/renderer.h"

namespace engine {

Group::~Group() {
    // A child that is also held elsewhere would otherwise be left with an `owner` that points at a
    // destroyed group.
    removeChildren();
}

template <class T, class... Arguments>
Ref<T> Group::add(Arguments&&... arguments) {
    // In a group that has been removed, `insert` removes the new object too, so the caller gets an
    // object that is already removed, not null.
    auto node = std::make_shared<T>(display, std::forward<Arguments>(arguments)...);
    insert(node);
    return node;
}

Ref<Group> Group::addGroup(Vec2 at) {
    auto group = add<Group>();
    group->position = at;
    return group;
}

Ref<Snapshot> Group::addSnapshot(Vec2 size, Vec2 at) {
    auto snapshot = add<Snapshot>(size);
    snapshot->position = at;
    return snapshot;
}

Ref<Image> Group::addImage(Picture picture, const Look& look) {
    return add<Image>(std::move(picture), look);
}

Ref<Image> Group::addImage(const std::filesystem::path& file, const Look& look) {
    return addImage(display.picture(file), look);
}

Ref<Text> Group::addText(const std::string& text, TextStyle style, const Look& look) {
    return add<Text>(text, std::move(style), look);
}

Ref<Box> Group::addRect(const Look& look) {
    return add<Box>(look);
}

Ref<Box> Group::addRoundedRect(double cornerRadius, const Look& look) {
    auto box = addRect(look);
    box->cornerRadius = cornerRadius;
    return box;
}

Ref<Box> Group::addCircle(double radius, Look look) {
    // Replaces whatever size the look had: a radius of 10 gives a 20 by 20 box with corners of 10.
    look.size = square(2 * radius);
    return addRoundedRect(radius, look);
}

Ref<Box> Group::addLine(Vec2 from, Vec2 to, double width, Colour colour) {
    const Vec2 span = to - from;
    // The left anchor makes the box turn about `from`: a line from (0, 0) to (0, 10) is 10 long
    // and turned by 90 degrees.
    return addRect({.at = from,
                    .size = Vec2{length(span), width},
                    .anchor = anchors::left,
                    .fill = colour,
                    .rotation = toDegrees(std::atan2(span.y, span.x))});
}

Ref<Emitter> Group::addEmitter(const EmitterParams& params, Vec2 at) {
    auto emitter = add<Emitter>(params);
    emitter->position = at;
    return emitter;
}

void Group::insert(const Ref<Node>& node) {
    // `node` may refer to an element of the very list that `adopt` erases it from, so a copy is
    // taken first. A child of this group is detached and appended again, which brings it to the
    // front.
    if (Ref<Node> held = node; adopt(held)) nodes.push_back(std::move(held));
}

void Group::insertAtBack(const Ref<Node>& node) {
    if (Ref<Node> held = node; adopt(held)) nodes.insert(nodes.begin(), std::move(held));
}

void Group::removeChildren() {
    // With the list emptied and the owners cleared first, no child calls back into `detach` while
    // the loop runs.
    const auto orphans = std::exchange(nodes, {});
    for (const auto& node : orphans) node->owner = nullptr;
    for (const auto& node : orphans) node->remove();
}

std::vector<Ref<Node>> Group::descendants() const {
    std::vector<Ref<Node>> all;
    for (const auto& node : nodes) {
        all.push_back(node);
        if (const auto* group = dynamic_cast<const Group*>(node.get())) {
            std::ranges::move(group->descendants(), std::back_inserter(all));
        }
    }
    return all;
}

Bounds Group::contentBounds() const {
    if (nodes.empty()) return Node::contentBounds();
    // Starting from the first child, not from empty bounds, keeps the origin from being counted
    // in. Hidden children do count.
    Bounds bounds = nodes.front()->contentBounds();
    for (const auto& node : nodes) bounds = merged(bounds, node->contentBounds());
    return bounds;
}

void Group::paint(Renderer& renderer, const Transform& toTarget, double opacity) {
    for (const auto& node : nodes) {
        // Opacity multiplies on the way down: an alpha of 0.5 inside a group at 0.5 shows at 0.25.
        // A child too faint to see is skipped with all that it holds.
        const double shown = opacity * std::min(node->alpha, 1.0);
        if (node->isVisible && shown >= leastVisibleAlpha) node->paint(renderer, toTarget * node->transform(), shown);
    }
}

void Group::prepare(Renderer& renderer, const Transform& toTarget) {
    // Unlike `paint`, this leaves visibility and alpha unchecked, because hidden objects are to be
    // made ready as well.
    for (const auto& node : nodes) node->prepare(renderer, toTarget * node->transform());
}

void Group::collectHits(Vec2 point, const Transform& toContent, std::vector<Ref<Node>>& hits) {
    const std::size_t hitsBefore = hits.size();
    for (auto front = nodes.rbegin(); front != nodes.rend(); ++front) {
        Node& node = **front;
        const bool takesHits = node.isHitTestable || (node.isVisible && node.alpha >= leastVisibleAlpha);
        if (takesHits) node.collectHits(point, toContent * node.transform(), hits);
    }
    // A group is hit only through its children, and comes after them, so the list runs from the
    // frontmost, innermost object outward.
    if (hits.size() > hitsBefore) hits.push_back(shared_from_this());
}

bool Group::adopt(const Ref<Node>& node) {
    if (isRemoved()) node->remove();
    if (node->isRemoved()) return false;
    // `detach` clears the owner, so it has to come before the new owner is set.
    if (node->owner) node->owner->detach(*node);
    node->owner = this;
    return true;
}

void Group::detach(Node& node) {
    // Cleared before the erasure, which may drop the last reference to the node unless the caller
    // holds one.
    node.owner = nullptr;
    std::erase_if(nodes, [&node](const Ref<Node>& child) { return child.get() == &node; });
}

}  // namespace engine
