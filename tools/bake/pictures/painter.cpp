/*
 * Renders a drawing by printing its tree to text, parsing that with librsvg and letting cairo draw
 * straight into the bitmap's memory. Every call to `paint` prints the tree anew, so changes made
 * to it between calls show.
 */
#include "bake/pictures/painter.h"

#include <memory>
#include <sstream>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

// The release function is part of the type, so the pointer carries no extra state.
template <typename Thing, auto Release>
using Owned = std::unique_ptr<Thing, std::integral_constant<decltype(Release), Release>>;

// Takes ownership of the error. The exception copies the message before the error is freed.
void throwIfSet(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    if (owned) throw std::runtime_error(owned->message);
}

Owned<RsvgHandle, g_object_unref> load(const Drawing& drawing) {
    std::ostringstream stream;
    drawing.root().print(stream, "", pugi::format_raw);
    const std::string text = stream.str();

    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    throwIfSet(error);
    return handle;
}

}  // namespace

void useOnlyFontsIn(const std::filesystem::path& folder) {
    // Begins empty rather than with the system's configuration, so fonts installed on the machine
    // are not found.
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.path().c_str()));
    }
    FcConfigSetCurrent(config.get());
}

Bitmap paint(const Drawing& drawing, Size size, const std::string& id) {
    Bitmap bitmap(size);
    // The surface borrows the cells, whose rows must follow each other without padding to match
    // this stride.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.cells.data()), CAIRO_FORMAT_ARGB32,
                                            size.width, size.height, size.width * static_cast<int>(sizeof(Pixel))));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));

    const RsvgRectangle viewport{.width = static_cast<double>(drawing.size().width),
                                 .height = static_cast<double>(drawing.size().height)};
    // The viewport keeps the drawing's own size and the scale does the stretching: 64 x 32 painted
    // at 32 x 16 is scaled by 0.5 each way.
    cairo_scale(context.get(), size.width / viewport.width, size.height / viewport.height);

    GError* error = nullptr;
    const std::string fragment = '#' + id;
    rsvg_handle_render_layer(load(drawing).get(), context.get(), id.empty() ? nullptr : fragment.c_str(), &viewport,
                             &error);
    throwIfSet(error);
    // Cairo may hold drawing back until it is flushed.
    cairo_surface_flush(surface.get());
    return bitmap;
}

}  // namespace bake
