// A packed texture together with its descriptor, from which frames are taken by name.
#pragma once

#include "engine/display/picture.h"
#include "sheets/sheetDescriptor.h"

namespace engine {
class Display;
}

namespace sheets {

/// Holding one keeps its texture loaded.
class ImageSheet {
public:
    /// `name` is that of a twin, such as "ImagesLS" or "ImagesLS_h".
    ImageSheet(engine::Display& display, std::string_view name);

    /// Its natural size is the frame's untrimmed size. Throws for a name that the sheet lacks.
    [[nodiscard]] engine::Picture frame(const std::string& name) const;

private:
    SheetDescriptor descriptor;
    engine::Picture texture;
};

}  // namespace sheets
