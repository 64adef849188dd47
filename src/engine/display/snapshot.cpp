/*
 * Paints a group into a texture of its own and then draws that texture as one quad, masked,
 * blurred or faded as a whole. Where the detour would change nothing, the children are painted
 * directly and the canvas is let go.
 */
#include "engine/display/group.h"
#include "engine/render/renderer.h"

namespace engine {

void Snapshot::paint(Renderer& renderer, const Transform& toTarget, double opacity) {
    const Bounds box = localBounds();
    if (!renderer.canSee(toTarget.around(box))) return;
    if (!changesItsContents()) {
        canvas.reset();
        Group::paint(renderer, toTarget, opacity);
        return;
    }

    const auto side = [&](double units) {
        return static_cast<int>(std::clamp<double>(std::round(units * renderer.pixelsPerUnit()), 1, maxTextureSide));
    };
    const PixelSize pixels{side(size.x), side(size.y)};
    if (!canvas || canvas->size != pixels) canvas = std::make_shared<Texture>(pixels);
    // The children are painted at full opacity and the quad applies the group's once, so
    // overlapping ones do not show through each other in a fade.
    renderer.render({canvas.get(), pixels, box, black.withAlpha(0)}, [&] { Group::paint(renderer, {}, 1); });

    Material material{.shader = Shader::textured, .texture = canvas.get()};
    if (mask) {
        material.shader = Shader::masked;
        material.second = mask->texture.get();
    } else if (zoomBlur > 0) {
        material.shader = Shader::zoomBlur;
        material.parameters[0] = static_cast<float>(zoomBlur);
    }
    renderer.quad(material, toTarget, box, {{0, 0}, {1, 1}}, {white, opacity});
}

void Snapshot::collectHits(Vec2 point, const Transform& toContent, std::vector<Ref<Node>>& hits) {
    // What sticks out of the box is cut off by the canvas, so it takes no hits either.
    if (toContent.around(localBounds()).contains(point)) Group::collectHits(point, toContent, hits);
}

void Snapshot::releaseContents() {
    Group::releaseContents();
    canvas.reset();
    mask.reset();
}

/// A single object that fits, with no effect on it, looks the same without the detour through a canvas.
bool Snapshot::changesItsContents() const {
    if (mask || zoomBlur > 0 || children().size() != 1) return true;
    const Bounds frame = contentBounds();
    // The union equals the frame only if the child reaches beyond it on no side.
    return merged(frame, children().front()->contentBounds()) != frame;
}

}  // namespace engine
