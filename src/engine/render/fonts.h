// Measures text and turns it into pixels.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// A font is named by its file. A text with a letter that its font lacks is set wholly in the fallback font, made
/// bold, since two faces in one word read worse than one plain face.
class Fonts {
public:
    explicit Fonts(std::filesystem::path fallback);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The size of the text's box, in the unit of `size` and the same at every screen resolution.
    Vec2 measure(const std::filesystem::path& font, const std::string& text, double size);

    /// The text with lines broken at spaces so that none is wider than `width`, but for a single longer word.
    std::string wrap(const std::filesystem::path& font, const std::string& text, double size, double width);

    /// White on transparent, with its lines centred.
    Bitmap rasterise(const std::filesystem::path& font, const std::string& text, int pixelSize);

private:
    class Face;

    Face& open(const std::filesystem::path& file, bool isBold);
    Face& faceFor(const std::filesystem::path& font, const std::string& text);

    std::filesystem::path fallback;
    std::map<std::pair<std::string, bool>, std::unique_ptr<Face>> faces;
};

}  // namespace engine
