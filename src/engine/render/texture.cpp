#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

std::size_t bytesWithMipmaps(PixelSize size) {
    return 4 * size.width * size.height * 4 / 3;
}

std::runtime_error unreadable(const std::filesystem::path& file) {
    return std::runtime_error(fmt::format("cannot read the picture {}", file.string()));
}

}  // namespace

int finestLevelNeeded(double texelsPerPixel, bool isReadThroughMipmaps) {
    // OpenGL reads the mipmap nearest in scale, and changes at half a level. The margin allows for its rounding.
    constexpr double margin = 0.1;
    if (!isReadThroughMipmaps || !(texelsPerPixel > 1)) return 0;
    const double level = std::ceil(std::log2(texelsPerPixel) - 0.5 - margin);
    return std::isfinite(level) ? std::max(0, static_cast<int>(level)) : std::numeric_limits<int>::max();
}

Texture::~Texture() {
    if (retiredNames) retiredNames->push_back(name);
}

void Texture::prefetch() {
    if (name == 0 && !pixels.valid() && decode) pixels = decode();
}

std::shared_ptr<Texture> TextureCache::load(const std::filesystem::path& file) {
    if (auto texture = find(file)) return texture;

    const auto size = readPictureSize(file);
    if (!size) throw unreadable(file);
    const auto decode = [file, size] {
        auto bitmap = decodePicture(file);
        if (!bitmap || bitmap->size != size) throw unreadable(file);
        return withMipmaps(std::move(*bitmap));
    };
    const auto start = [decode, policy = willDraw ? std::launch::async : std::launch::deferred] {
        return std::async(policy, decode);
    };
    const bool isEager = willDraw && bytesWaitingForUpload() + bytesWithMipmaps(*size) <= eagerLimit;
    return add(file, std::make_shared<Texture>(*size, isEager ? start() : Pixels{}, start));
}

std::shared_ptr<Texture> TextureCache::share(const std::string& key, const std::function<Bitmap()>& make) {
    if (auto texture = find(key)) return texture;

    std::vector<Bitmap> levels(1);
    levels.front() = make();
    const PixelSize size = levels.front().size;
    std::promise<std::vector<Bitmap>> ready;
    ready.set_value(std::move(levels));
    return add(key, std::make_shared<Texture>(size, ready.get_future()));
}

int TextureCache::count() const {
    return static_cast<int>(std::ranges::count_if(textures, [](const auto& entry) { return !entry.second.expired(); }));
}

std::size_t TextureCache::bytesInUse() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures) {
        if (const auto texture = entry.second.lock()) bytes += 4 * texture->size.width * texture->size.height;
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

std::shared_ptr<Texture> TextureCache::find(const std::string& key) const {
    const auto entry = textures.find(key);
    return entry == textures.end() ? nullptr : entry->second.lock();
}

std::shared_ptr<Texture> TextureCache::add(const std::string& key, std::shared_ptr<Texture> texture) {
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    textures[key] = texture;
    return texture;
}

}  // namespace engine
