// The screen: the tree of display objects, and the textures and fonts that they share.
#pragma once

#include <map>

#include "engine/display/group.h"
#include "engine/display/viewport.h"
#include "engine/input/pointers.h"
#include "engine/render/fonts.h"
#include "engine/render/texture.h"

namespace engine {

/// What an app tells the engine before anything else.
struct ContentSettings {
    Vec2 contentSize;
    /// Font files by the names that texts use, relative to the resource folder.
    std::map<std::string, std::filesystem::path> fonts;
    /// For any other name, and for letters that a font lacks.
    std::filesystem::path systemFont;
    std::filesystem::path windowIcon;
    /// Relative to the resource folder: its files stand in for those of the same names, so that apps that share one
    /// resource folder can each have pictures and emitter files of their own.
    std::filesystem::path ownResources;
};

class Display {
public:
    Display(Clock& clock, ContentSettings settings, std::filesystem::path resourceFolder, PixelSize pixels,
            bool willDraw);
    ~Display();

    /// `file` is absolute, or relative to the resource folder. From two pixels to a unit upward, a file with "@2x"
    /// before its extension takes its place. Throws when it is missing or is no picture.
    Picture picture(const std::filesystem::path& file);
    /// Where a file named relative to the resource folder is: the app's own copy when it has one.
    [[nodiscard]] std::filesystem::path resource(const std::filesystem::path& file) const;
    /// A picture from outside the game, held no finer than it needs to be for being shown at `shownSize`, in content
    /// units, in the window as it is now, which is also its natural size. None when its header is not that of a PNG
    /// or JPEG of a texture's size. A picture `measured` already, on another thread, is not read here at all.
    std::optional<Picture> outsidePicture(const std::filesystem::path& file, Vec2 shownSize,
                                          std::optional<PixelSize> measured = {});

    [[nodiscard]] std::filesystem::path fontFile(const std::string& fontName) const;

    /// Shows a short message over everything for a few seconds.
    void showToast(const std::string& message);

    /// Before the next frame is drawn, puts on the card the pictures and letters that the object, and all that it
    /// holds, will show, wherever it stands and whether or not it is visible: an object that comes into sight
    /// then costs its first frame no more than any other. Pictures still being decoded are left to that frame.
    void prepare(const Ref<Node>& node);

    /// Draws one frame into `target`, or into the window when that is null.
    void draw(Renderer& renderer, Texture* target);
    /// Draws one frame and returns its pixels.
    Bitmap capture(Renderer& renderer);

    Clock& clock;
    const ContentSettings settings;
    const std::filesystem::path resourceFolder;
    Viewport viewport;
    Colour background = black;
    std::string defaultFont;
    TextureCache textures;
    Fonts fonts;

    /// The root. What is added to it lies above every scene, and below them once it is sent to the back.
    const Ref<Group> stage;
    Pointers pointers;

private:
    Owned<Group> toast;
    std::vector<std::weak_ptr<Node>> toPrepare;
};

}  // namespace engine
