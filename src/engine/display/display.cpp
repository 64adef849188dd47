/*
 * Finds and loads what display objects show, and draws the tree of them that hangs from `stage`.
 * Picture files go through `resource` and then the texture cache, which lets one picture serve
 * several objects. A frame first prepares the objects queued since the last one, then paints the
 * tree from the root, and `capture` takes the same path into a texture.
 */
#include "engine/display/display.h"

#include <algorithm>
#include <cmath>

#include "engine/device/folders.h"
#include "engine/render/renderer.h"

namespace engine {

// The members read `this->settings` and `this->resourceFolder` because the parameters of those
// names have been moved from by then. The stage has to exist before `pointers`, which is built on
// it.
Display::Display(Clock& clock, ContentSettings settings, std::filesystem::path resourceFolder, PixelSize pixels,
                 bool willDraw)
    : clock(clock),
      settings(std::move(settings)),
      resourceFolder(std::move(resourceFolder)),
      viewport{this->settings.contentSize, pixels},
      textures(willDraw),
      fonts(this->resourceFolder / this->settings.systemFont),
      stage(std::make_shared<Group>(*this)),
      pointers(*stage) {}

Display::~Display() {
    // Objects may be held elsewhere and outlive the display. Removing the tree here ends their
    // tasks and releases their contents while the clock, the textures and the pointers can still
    // be used.
    stage->remove();
}

Picture Display::picture(const std::filesystem::path& file) {
    constexpr double denseScale = 2;
    auto path = resource(file);
    double density = 1;
    if (viewport.pixelsPerUnit() >= denseScale) {
        auto dense = path.parent_path() / (path.stem().string() + "@2x" + path.extension().string());
        if (fileExists(dense)) {
            path = std::move(dense);
            density = denseScale;
        }
    }
    auto texture = textures.load(path);
    // A dense file of 200 by 100 pixels measures 100 by 50 units, so layouts don't depend on which
    // file was loaded. This is worked out before `texture` is moved from.
    const Vec2 size = texture->size.asVec2() / density;
    return {.name = file, .texture = std::move(texture), .size = size, .kept = {{}, size}};
}

std::filesystem::path Display::resource(const std::filesystem::path& file) const {
    if (!settings.ownResources.empty() && file.is_relative()) {
        auto own = resourceFolder / settings.ownResources / file;
        if (fileExists(own)) return own;
    }
    // An absolute `file` replaces the folder when joined to it, and so comes back unchanged.
    // Nothing checks here that the file exists.
    return resourceFolder / file;
}

std::optional<Picture> Display::outsidePicture(const std::filesystem::path& file, Vec2 shownSize,
                                               std::optional<PixelSize> measured) {
    const Vec2 pixels = shownSize * viewport.pixelsPerUnit();
    // Clamping before the cast keeps an enormous size within the range of an int, and gives a tiny
    // one at least one pixel.
    const PixelSize least{static_cast<int>(std::ceil(std::clamp(pixels.x, 1.0, double{maxTextureSide}))),
                          static_cast<int>(std::ceil(std::clamp(pixels.y, 1.0, double{maxTextureSide})))};
    // Of the game's own files, links are followed: a build or an installer may have put them there.
    const std::filesystem::path inside = file.lexically_normal().lexically_relative(resourceFolder.lexically_normal());
    // Only the text of the paths is compared: from "/game/assets", "/game/assets/a.png" gives
    // "a.png", while "/home/a.png" gives "../../home/a.png" and so lies outside.
    const bool isOwn = !resourceFolder.empty() && !inside.empty() && *inside.begin() != "..";
    auto texture = textures.loadOutside(file, least, isOwn ? Links::followed : Links::refused, measured);
    if (!texture) return {};
    return Picture{.name = file, .texture = std::move(texture), .size = shownSize, .kept = {{}, shownSize}};
}

std::filesystem::path Display::fontFile(const std::string& fontName) const {
    const auto font = settings.fonts.find(fontName);
    return resourceFolder / (font == settings.fonts.end() ? settings.systemFont : font->second);
}

void Display::showToast(const std::string& message) {
    constexpr double textSize = 24;
    constexpr Vec2 padding{56, 28};
    constexpr double heightAboveEdge = 110;

    const Bounds visible = viewport.visible();
    toast = stage->addGroup({visible.centre().x, visible.max.y - heightAboveEdge});
    const auto text = toast->addText(message, {.size = textSize, .font = ""});
    // In a view 640 units wide the text gets at most 528, and the background, at 56 more than the
    // text, at most 584.
    text->shrinkToFit(visible.size().x - 2 * padding.x);
    const Vec2 size = text->size * text->scale + padding;
    // The background can only be made once the text has been measured, so it is added second and
    // then sent behind it.
    toast->addRoundedRect(size.y / 2, {.size = size, .fill = grey(0.22, 0.92)})->toBack();
    toast->animate({.time = 2500ms, .then = [this] { toast->fadeAway(400ms); }});
}

void Display::prepare(const Ref<Node>& node) {
    // Without this the list would keep growing with dead entries while no frame is drawn.
    std::erase_if(toPrepare, [](const auto& weak) { return weak.expired(); });
    toPrepare.push_back(node);
}

void Display::draw(Renderer& renderer, Texture* target) {
    renderer.render({target, viewport.pixels, viewport.visible(), background}, [&] {
        // Taking the list out first means that each request is served once, and that one made
        // meanwhile waits for the next frame.
        for (const auto& weak : std::exchange(toPrepare, {})) {
            const auto node = weak.lock();
            if (node && !node->isRemoved()) node->prepare(renderer, node->contentTransform());
        }
        stage->paint(renderer, stage->transform(), stage->shownAlpha());
    });
}

Bitmap Display::capture(Renderer& renderer) {
    Texture canvas(viewport.pixels);
    draw(renderer, &canvas);
    return renderer.read(canvas);
}

}  // namespace engine
