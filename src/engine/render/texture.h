// Pixels on their way to, or on, the graphics card; shared by all who show them and freed with the last.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// The full-size bitmap and then any mipmaps, which may still be on their way from another thread.
using Pixels = std::future<std::vector<Bitmap>>;

class Texture {
public:
    /// Without `pixels` it is a blank texture to draw into.
    explicit Texture(PixelSize size, Pixels pixels = {}) : size(size), pixels(std::move(pixels)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const PixelSize size;

    /// Known once the texture is on the graphics card: see `clearMiddle`.
    [[nodiscard]] const std::optional<Bounds>& clearPart() const { return clear; }

private:
    friend class Renderer;

    Pixels pixels;
    unsigned name = 0;  ///< OpenGL's, from the first time that it is drawn.
    std::optional<Bounds> clear;
    std::shared_ptr<std::vector<unsigned>> retiredNames;  ///< The renderer deletes them, as only it has the context.
};

class TextureCache {
public:
    /// When frames will be drawn, files are decoded on other threads as soon as they are asked for. Otherwise they
    /// are never decoded at all.
    explicit TextureCache(bool willDraw) : willDraw(willDraw) {}

    /// Throws when the file is missing or is no picture.
    std::shared_ptr<Texture> load(const std::filesystem::path& file);

    /// The texture in use under `key`, or else a new one, without mipmaps, of what `make` returns.
    std::shared_ptr<Texture> share(const std::string& key, const std::function<Bitmap()>& make);

    [[nodiscard]] int count() const;
    [[nodiscard]] std::size_t bytesInUse() const;

private:
    std::shared_ptr<Texture> find(const std::string& key) const;
    std::shared_ptr<Texture> add(const std::string& key, PixelSize size, Pixels pixels);

    bool willDraw;
    std::map<std::string, std::weak_ptr<Texture>> textures;
};

}  // namespace engine
