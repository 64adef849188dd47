// Display objects that hold others, and the way in which every display object is made.
#pragma once

#include <string_view>

#include "engine/display/shapes.h"

namespace engine {

class Emitter;
class Snapshot;
struct EmitterParams;

/// Its children are drawn in order, so whatever is added or inserted last is in front.
class Group : public Node {
public:
    using Node::Node;
    ~Group() override;

    Ref<Group> addGroup(Vec2 at = {});
    Ref<Snapshot> addSnapshot(Vec2 size, Vec2 at = {});
    Ref<Image> addImage(Picture picture, const Look& look = {});
    /// `file` is absolute, or relative to the resource folder.
    Ref<Image> addImage(const std::filesystem::path& file, const Look& look = {});
    Ref<Text> addText(const std::string& text, TextStyle style, const Look& look = {});
    Ref<Box> addRect(const Look& look);
    Ref<Box> addRoundedRect(double cornerRadius, const Look& look);
    Ref<Box> addCircle(double radius, Look look = {});
    /// The line's position is `from`.
    Ref<Box> addLine(Vec2 from, Vec2 to, double width, Colour colour);
    Ref<Emitter> addEmitter(const EmitterParams& params, Vec2 at = {});

    /// Takes the object from whichever group holds it.
    void insert(const Ref<Node>& node);
    void insertAtBack(const Ref<Node>& node);
    void removeChildren();

    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return nodes; }
    /// Everything that it holds, however deep, back to front.
    [[nodiscard]] std::vector<Ref<Node>> descendants() const;
    /// The descendants of that name and type, back to front.
    template <class T = Node>
    [[nodiscard]] std::vector<Ref<T>> findAll(std::string_view wanted) const {
        std::vector<Ref<T>> found;
        for (const auto& node : descendants()) {
            auto typed = std::dynamic_pointer_cast<T>(node);
            if (typed && node->name == wanted) found.push_back(std::move(typed));
        }
        return found;
    }

    [[nodiscard]] Bounds contentBounds() const override;

protected:
    void paint(Renderer& renderer, const Transform& toTarget, double opacity) override;
    void prepare(Renderer& renderer, const Transform& toTarget) override;
    void collectHits(Vec2 point, const Transform& toContent, std::vector<Ref<Node>>& hits) override;
    void releaseContents() override { removeChildren(); }

private:
    friend class Display;
    friend class Node;
    friend class Pointers;

    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments);
    /// Makes the node this group's, ready to be put into `nodes`. False when either has been removed.
    bool adopt(const Ref<Node>& node);
    void detach(Node& node);

    std::vector<Ref<Node>> nodes;
};

/// A group that is drawn into a picture of its own, centred on its origin, which can then be masked or blurred.
/// What lies outside that picture neither shows nor takes touches.
class Snapshot : public Group {
public:
    Snapshot(Display& display, Vec2 size) : Group(display), size(size) {}

    Vec2 size;
    std::optional<Picture> mask;  ///< Stretched over the snapshot, which shows only where the mask is white.
    double zoomBlur = 0;          ///< From 0 to 1, outward from the centre. A masked snapshot is not blurred.

    [[nodiscard]] Bounds contentBounds() const override { return contentTransform().around(localBounds()); }

protected:
    [[nodiscard]] Bounds localBounds() const override { return {-size / 2, size / 2}; }
    void paint(Renderer& renderer, const Transform& toTarget, double opacity) override;
    void collectHits(Vec2 point, const Transform& toContent, std::vector<Ref<Node>>& hits) override;
    void releaseContents() override;

private:
    [[nodiscard]] bool changesItsContents() const;

    std::shared_ptr<Texture> canvas;
};

}  // namespace engine
