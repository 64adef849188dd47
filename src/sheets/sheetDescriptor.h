// Where each named frame lies in one of the packed textures.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

/// A rectangle of the texture, in its pixels.
struct SheetFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Where the rectangle lies in the frame as it was drawn, before its transparent border was cut away.
    /// A frame that lost nothing lies at 0, 0 of its own size.
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

struct Sheet {
    std::vector<SheetFrame> frames;  ///< In the order of their numbers, which count from 1.
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
};

class SheetDescriptor {
public:
    /// Loads the descriptor of a twin such as "ImagesLS" or "ImagesLS_h". Throws when it is missing or damaged.
    SheetDescriptor(const std::filesystem::path& resourceFolder, std::string_view name);

    [[nodiscard]] const Sheet& getSheet() const { return sheet; }
    [[nodiscard]] std::optional<int> getFrameIndex(std::string_view frameName) const;

    /// The path of the texture inside the resource folder.
    [[nodiscard]] const std::string& textureFileName() const { return texture; }

private:
    std::string texture;
    Sheet sheet;
    std::map<std::string, int, std::less<>> frameIndex;
};

}  // namespace sheets
