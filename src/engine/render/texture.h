// Pixels on their way to, or on, the graphics card; shared by all who show them and freed with the last.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/outsidePicture.h"
#include "engine/time/job.h"

namespace engine {

/// The full-size bitmap and then any mipmaps, which may still be on their way from another thread. A texture that
/// goes while they are decoded stops the decoding.
using Pixels = Job<std::vector<Bitmap>>;

/// The finest mipmap that a picture needs when `texelsPerPixel` of it, the fewer of its two axes, fall on one pixel
/// of the screen. Read directly rather than through mipmaps, it needs the whole picture.
int finestLevelNeeded(double texelsPerPixel, bool isReadThroughMipmaps);

class Texture {
public:
    /// Without `pixels` or `decode` it is a blank texture to draw into. With `decode`, the pixels are fetched when
    /// they are first wanted, and the card may hold only the coarser mipmaps that have been drawn so far.
    explicit Texture(PixelSize size, Pixels pixels = {}, std::function<Pixels()> decode = {})
        : size(size), pixels(std::move(pixels)), decode(std::move(decode)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Starts to decode the pixels, unless they are on their way or on the card.
    void prefetch();
    /// Decoded, or being decoded, and not yet on the card: for the first time, or again to be sharper.
    [[nodiscard]] bool isWaitingForUpload() const { return pixels.valid(); }
    /// No value while another thread decodes it, and then whether it decoded. A picture from outside that fails
    /// shows nothing. True at once when no frames will be drawn, as then nothing is decoded.
    [[nodiscard]] std::optional<bool> hasDecoded();

    const PixelSize size;

    /// Known once the texture is on the graphics card: see `clearMiddle`.
    [[nodiscard]] const std::optional<Bounds>& clearPart() const { return clear; }

private:
    friend class Renderer;

    Pixels pixels;
    std::function<Pixels()> decode;
    unsigned name = 0;    ///< OpenGL's, from the first time that it is drawn.
    int finestLevel = 0;  ///< The finest mipmap that OpenGL holds, counted from the full size.
    std::optional<Bounds> clear;
    bool hasFailed = false;
    std::shared_ptr<std::vector<unsigned>> retiredNames;  ///< The renderer deletes them, as only it has the context.
};

class TextureCache {
public:
    /// What decoded pictures that are not yet on the card may take, with their mipmaps, before more wait to be near.
    static constexpr std::size_t eagerBytes = 32 << 20;

    /// When frames will be drawn, files are decoded on other threads: as soon as they are asked for while fewer
    /// than `eagerLimit` bytes of decoded pictures wait for their first frame, and otherwise once they come near the
    /// screen. When no frames will be drawn, they are never decoded at all.
    explicit TextureCache(bool willDraw, std::size_t eagerLimit = eagerBytes)
        : willDraw(willDraw), eagerLimit(eagerLimit) {}

    /// One of the game's own pictures. Throws when the file is missing or is no picture.
    std::shared_ptr<Texture> load(const std::filesystem::path& file);
    /// A picture from outside the game, decoded at once when frames will be drawn, and at `shrunkSize` for being
    /// shown over at least `least` pixels. Null when its header is not that of an outside picture; see `hasDecoded`.
    /// Only a picture that has not been `measured` already is measured here.
    std::shared_ptr<Texture> loadOutside(const std::filesystem::path& file, PixelSize least,
                                         Links links = Links::refused, std::optional<PixelSize> measured = {});

    /// The texture in use under `key`, or else a new one, without mipmaps, of what `make` returns.
    std::shared_ptr<Texture> share(const std::string& key, const std::function<Bitmap()>& make);

    [[nodiscard]] int count() const;
    [[nodiscard]] std::size_t bytesInUse() const;
    [[nodiscard]] std::size_t bytesWaitingForUpload() const;

private:
    /// Decodes on another thread when frames will be drawn, and otherwise only if the pixels are asked for.
    [[nodiscard]] std::function<Pixels()> starter(Pixels::Work decode) const;
    std::shared_ptr<Texture> find(const std::string& key) const;
    std::shared_ptr<Texture> add(const std::string& key, std::shared_ptr<Texture> texture);

    bool willDraw;
    std::size_t eagerLimit;
    std::map<std::string, std::weak_ptr<Texture>> textures;
};

}  // namespace engine
