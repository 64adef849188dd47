/*
 * Measures text, breaks it into lines and renders it as a bitmap through SDL_ttf. Each request
 * first has `faceFor` choose one face for the whole text, opened on first use and kept in `faces`,
 * and then works on that face alone. Sizes come from a font handle that stays at `measuringSize`,
 * pixels from a second one that is resized for each rendering.
 */
#include "engine/render/fonts.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace engine {
namespace {

/// Text is measured at this one size, so that layout never depends on the window.
constexpr int measuringSize = 128;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle openFont(const std::filesystem::path& file, bool isBold) {
    FontHandle font(TTF_OpenFont(file.c_str(), measuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
    TTF_SetFontStyle(font.get(), isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    // Takes effect only in the library's wrapped rendering, which `rasterise` therefore uses even
    // for a single line.
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    return font;
}

// An empty text gives no pieces and a separator at the end adds none, but two in a row give an
// empty piece between them.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace

/// One font file, opened twice: changing a font's size throws its cached letters away.
class Fonts::Face {
public:
    Face(const std::filesystem::path& file, bool isBold)
        : measuring(openFont(file, isBold)), drawing(openFont(file, isBold)) {}

    [[nodiscard]] bool hasEveryLetter(const std::string& text) const {
        // The path serves only to turn the text into whole code points.
        return std::ranges::all_of(std::filesystem::path(text).u32string(), [this](char32_t letter) {
            return letter == U'\n' || TTF_GlyphIsProvided32(measuring.get(), letter);
        });
    }

    [[nodiscard]] Vec2 measure(const std::string& text, double size) const {
        const auto lines = split(text, '\n');
        // An empty text still gets the height of one line.
        PixelSize box{0, TTF_FontHeight(measuring.get()) * std::max(1, static_cast<int>(lines.size()))};
        for (const auto& line : lines) {
            int width = 0;
            TTF_SizeUTF8(measuring.get(), line.c_str(), &width, nullptr);
            box.width = std::max(box.width, width);
        }
        // A box 256 wide at the measuring size of 128 comes out 64 wide at size 32.
        return box.asVec2() * (size / measuringSize);
    }

    Bitmap rasterise(const std::string& text, int pixelSize) {
        constexpr SDL_Color ink{255, 255, 255, 255};
        constexpr Uint32 onlyAtLineBreaks = 0;
        TTF_SetFontSize(drawing.get(), pixelSize);
        auto bitmap = takeSurface(TTF_RenderUTF8_Blended_Wrapped(drawing.get(), text.c_str(), ink, onlyAtLineBreaks));
        return bitmap ? std::move(*bitmap) : Bitmap::blank({1, 1});
    }

private:
    FontHandle measuring;
    FontHandle drawing;
};

Fonts::Fonts(std::filesystem::path fallback) : fallback(std::move(fallback)) {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot start the font library: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // Members are destroyed after this body, which would close the fonts once the library has
    // already shut down.
    faces.clear();
    TTF_Quit();
}

Vec2 Fonts::measure(const std::filesystem::path& font, const std::string& text, double size) {
    return faceFor(font, text).measure(text, size);
}

std::string Fonts::wrap(const std::filesystem::path& font, const std::string& text, double size, double width) {
    const Face& face = faceFor(font, text);
    std::string finishedLines;
    std::string line;
    for (const auto& word : split(text, ' ')) {
        const std::string longer = line.empty() ? word : fmt::format("{} {}", line, word);
        // The first word on a line is taken unmeasured, so a word wider than `width` gets a line
        // of its own. With a width of 100, a line of 60 that would grow to 105 is ended, and the
        // new word starts the next.
        if (line.empty() || face.measure(longer, size).x <= width) {
            line = longer;
        } else {
            finishedLines += std::exchange(line, word) + '\n';
        }
    }
    return finishedLines + line;
}

Bitmap Fonts::rasterise(const std::filesystem::path& font, const std::string& text, int pixelSize) {
    return faceFor(font, text).rasterise(text, pixelSize);
}

Fonts::Face& Fonts::open(const std::filesystem::path& file, bool isBold) {
    // A new key starts out null, and stays so if opening throws, so the next call tries again.
    auto& face = faces[{file, isBold}];
    if (!face) face = std::make_unique<Face>(file, isBold);
    return *face;
}

Fonts::Face& Fonts::faceFor(const std::filesystem::path& font, const std::string& text) {
    Face& wanted = open(font, false);
    // The fallback is returned without checking its own letters.
    return wanted.hasEveryLetter(text) ? wanted : open(fallback, true);
}

}  // namespace engine
