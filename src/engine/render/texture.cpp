/*
 * Gives everyone who asks for the same picture one shared texture, and decides when its pixels are
 * decoded. The cache wraps each decoding in a starter, which runs at once or is left in the
 * texture for prefetch to call. The renderer then takes the pixels and uploads them. The cache
 * holds only weak pointers, so a texture goes with its last user and leaves its OpenGL name for
 * the renderer to delete.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace engine {
namespace {

std::size_t bytesOf(PixelSize size) {
    return std::size_t{4} * size.width * size.height;
}

// Each mipmap has a quarter of the pixels of the one before, and 1 + 1/4 + 1/16 and so on comes to
// 4/3.
std::size_t bytesWithMipmaps(PixelSize size) {
    return bytesOf(size) * 4 / 3;
}

/// Decodes on a thread of its own, which frees what SDL kept for it as it ends: SDL does that for the threads that
/// it starts, and these are not. The calling thread's state, the window's among it, stays as it was.
Pixels decodeOnItsOwnThread(const Pixels::Work& decode) {
    return Pixels::started([decode](std::stop_token stop) {
        struct FreeOnLeaving {
            FreeOnLeaving() = default;
            FreeOnLeaving(const FreeOnLeaving&) = delete;
            FreeOnLeaving& operator=(const FreeOnLeaving&) = delete;
            ~FreeOnLeaving() { SDL_TLSCleanup(); }
        } const freeOnLeaving;
        return decode(std::move(stop));
    });
}

std::runtime_error unreadable(const std::filesystem::path& file) {
    return std::runtime_error(fmt::format("cannot read the picture {}", file.string()));
}

}  // namespace

// For example, 4 texels per pixel give ceil(2 - 0.6) = 2, while 3 give ceil(1.58 - 0.6) = 1, the
// finer choice near the switch.
int finestLevelNeeded(double texelsPerPixel, bool isReadThroughMipmaps) {
    // OpenGL reads the mipmap nearest in scale, and changes at half a level. The margin allows for its rounding.
    constexpr double margin = 0.1;
    // Written as a negated comparison so that NaN also asks for the whole picture.
    if (!isReadThroughMipmaps || !(texelsPerPixel > 1)) return 0;
    const double level = std::ceil(std::log2(texelsPerPixel) - 0.5 - margin);
    // A quad of no size on the screen gives infinity, which must not be cast to int. The
    // renderer's upload stops at the coarsest level it may use.
    return std::isfinite(level) ? std::max(0, static_cast<int>(level)) : std::numeric_limits<int>::max();
}

Texture::~Texture() {
    // The list is set at the first upload, so a texture that never reached the card leaves nothing
    // behind.
    if (retiredNames) retiredNames->push_back(name);
}

void Texture::prefetch() {
    if (name == 0 && !pixels.valid() && decode) pixels = decode();
}

std::optional<bool> Texture::hasDecoded() {
    // Also true for pixels that nobody has asked for yet, so a caller that needs them checks
    // isWaitingForUpload too, as the renderer's uploadAhead does.
    if (hasFailed || !pixels.valid()) return !hasFailed;
    if (pixels.isRunning()) return {};
    auto levels = pixels.get();
    hasFailed = levels.empty();
    // Puts the levels back as a finished job, for the upload still to come.
    pixels = Pixels::done(std::move(levels));
    return !hasFailed;
}

std::shared_ptr<Texture> TextureCache::load(const std::filesystem::path& file) {
    if (auto texture = find(file)) return texture;

    const auto size = readPictureSize(file);
    if (!size) throw unreadable(file);
    const auto decode = [file, size](const std::stop_token& /*stop*/) {
        auto bitmap = decodePicture(file);
        // The texture's size was fixed from the earlier reading, so a file that has changed size
        // since is refused.
        if (!bitmap || bitmap->size != size) throw unreadable(file);
        return withMipmaps(std::move(*bitmap));
    };
    const auto start = starter(decode);
    // The new texture is not in the map yet, so its bytes are added by hand. At the default 32
    // MiB, one waiting 2048x2048 picture takes about 21.3 MiB, and a second has to wait for
    // prefetch.
    const bool isEager = willDraw && bytesWaitingForUpload() + bytesWithMipmaps(*size) <= eagerLimit;
    return add(file, std::make_shared<Texture>(*size, isEager ? start() : Pixels{}, start));
}

std::shared_ptr<Texture> TextureCache::loadOutside(const std::filesystem::path& file, PixelSize least, Links links,
                                                   std::optional<PixelSize> measured) {
    // The least size is part of the key because the same file is decoded to different sizes for
    // different uses.
    const std::string key = fmt::format("{}|{}x{}", file.string(), least.width, least.height);
    if (auto texture = find(key)) return texture;

    // The decoding measures it again, and fails where that differs.
    if (!measured) measured = measureOutsidePicture(file, links);
    if (!measured) return nullptr;
    // No mipmaps and no pixels stand for a picture that can't be decoded, or has changed since it was measured.
    const auto decode = [file, measured = *measured, least, links](std::stop_token stop) {
        auto bitmap = decodeOutsidePicture(file, measured, least, links, std::move(stop));
        return bitmap ? withMipmaps(std::move(*bitmap)) : std::vector<Bitmap>{};
    };
    const auto start = starter(decode);
    return add(key, std::make_shared<Texture>(shrunkSize(*measured, least), willDraw ? start() : Pixels{}, start));
}

std::shared_ptr<Texture> TextureCache::share(const std::string& key, const std::function<Bitmap()>& make) {
    if (auto texture = find(key)) return texture;

    std::vector<Bitmap> levels(1);
    // Without a decode function the pixels can't be fetched again, so the renderer uploads them
    // whole.
    levels.front() = make();
    const PixelSize size = levels.front().size;
    return add(key, std::make_shared<Texture>(size, Pixels::done(std::move(levels))));
}

int TextureCache::count() const {
    return static_cast<int>(std::ranges::count_if(textures, [](const auto& entry) { return !entry.second.expired(); }));
}

std::size_t TextureCache::bytesInUse() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures) {
        if (const auto texture = entry.second.lock()) bytes += bytesOf(texture->size);
    }
    return bytes;
}

std::size_t TextureCache::bytesWaitingForUpload() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures) {
        const auto texture = entry.second.lock();
        if (texture && texture->isWaitingForUpload()) bytes += bytesWithMipmaps(texture->size);
    }
    return bytes;
}

// Copies willDraw rather than holding the cache, as textures keep the starter and may outlive it.
// It can be called again when the renderer needs finer mipmaps.
std::function<Pixels()> TextureCache::starter(Pixels::Work decode) const {
    return [decode = std::move(decode), willDraw = willDraw] {
        return willDraw ? decodeOnItsOwnThread(decode) : Pixels::deferred(decode);
    };
}

std::shared_ptr<Texture> TextureCache::find(const std::string& key) const {
    const auto entry = textures.find(key);
    // An expired entry gives null just as a missing one does, and the caller then makes a new
    // texture.
    return entry == textures.end() ? nullptr : entry->second.lock();
}

std::shared_ptr<Texture> TextureCache::add(const std::string& key, std::shared_ptr<Texture> texture) {
    // Sweeping here keeps the map from filling up with the keys of textures that are gone.
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    textures[key] = texture;
    return texture;
}

}  // namespace engine
