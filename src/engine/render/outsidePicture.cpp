#include "engine/render/outsidePicture.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>

// After the C library's headers, which the JPEG library's own expect.
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

enum class Format { png, jpeg };

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File openForReading(const std::filesystem::path& file) {
    return {std::fopen(file.c_str(), "rb"), &std::fclose};
}

/// By the leading bytes alone, and leaves the file where it was.
std::optional<Format> formatOf(std::FILE* file) {
    constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr std::array<unsigned char, 3> jpegSignature{0xff, 0xd8, 0xff};
    std::array<unsigned char, pngSignature.size()> leading{};
    const std::size_t count = std::fread(leading.data(), 1, leading.size(), file);
    std::rewind(file);
    if (count == pngSignature.size() && std::ranges::equal(leading, pngSignature)) return Format::png;
    if (count >= jpegSignature.size() && std::equal(jpegSignature.begin(), jpegSignature.end(), leading.begin())) {
        return Format::jpeg;
    }
    return {};
}

int divideUp(int number, int by) {
    return (number + by - 1) / by;
}

bool isTextureSize(PixelSize size) {
    return size.width >= 1 && size.height >= 1 && size.width <= maxTextureSide && size.height <= maxTextureSide;
}

/// The whole factor by which a picture of `measured` pixels shrinks when it need be no smaller than `least`.
int shrinkFactor(PixelSize measured, PixelSize least) {
    if (least.width < 1 || least.height < 1) return 1;
    int factor = 1;
    while (factor < std::max(measured.width, measured.height) && divideUp(measured.width, factor + 1) >= least.width &&
           divideUp(measured.height, factor + 1) >= least.height) {
        ++factor;
    }
    return factor;
}

/// Takes a picture's rows of plain RGBA one at a time, and averages each square of `factor` by `factor` premultiplied
/// pixels into one, so that a large picture is never held whole.
class Shrinker {
public:
    Shrinker(PixelSize from, int factor)
        : from(from),
          factor(factor),
          bitmap(Bitmap::blank({divideUp(from.width, factor), divideUp(from.height, factor)})),
          sums(std::size_t{4} * bitmap.size.width) {}

    void addRow(const std::uint8_t* rgba) {
        for (int x = 0; x < from.width; ++x, rgba += 4) {
            std::uint64_t* sum = &sums[std::size_t{4} * (x / factor)];
            const unsigned alpha = rgba[3];
            for (int channel = 0; channel < 3; ++channel) sum[channel] += (rgba[channel] * alpha + 127) / 255;
            sum[3] += alpha;
        }
        if (++rowsTaken % factor == 0 || rowsTaken == from.height) writeRow();
    }

    /// No value until every row has been added.
    std::optional<Bitmap> take() {
        if (rowsTaken != from.height) return {};
        return std::move(bitmap);
    }

private:
    void writeRow() {
        const int y = (rowsTaken - 1) / factor;
        const int rows = rowsTaken - y * factor;
        std::uint8_t* to = &bitmap.pixels[std::size_t{4} * bitmap.size.width * y];
        for (int column = 0; column < bitmap.size.width; ++column) {
            const int columns = std::min(factor, from.width - column * factor);
            const auto count = static_cast<std::uint64_t>(rows) * columns;
            for (int channel = 0; channel < 4; ++channel, ++to) {
                std::uint64_t& sum = sums[std::size_t{4} * column + channel];
                *to = static_cast<std::uint8_t>((sum + count / 2) / count);
                sum = 0;
            }
        }
    }

    const PixelSize from;
    const int factor;
    Bitmap bitmap;
    std::vector<std::uint64_t> sums;  ///< Of each channel of each column of the row being made.
    int rowsTaken = 0;
};

/// The PNG library leaves by `longjmp` on any fault, so its calls stand in a function whose locals need no
/// destructor, and all that it makes is kept in members.
class PngReading {
public:
    explicit PngReading(std::FILE* file) : file(file) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &ignore);
        if (png) info = png_create_info_struct(png);
    }
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    /// Reads the header, and then, when `factor` is given, all the rest into `shrinker`.
    bool read(std::optional<int> factor) {
        if (!info || setjmp(png_jmpbuf(png))) return false;
        png_init_io(png, file);
        png_set_user_limits(png, maxTextureSide, maxTextureSide);
        png_read_info(png, info);
        size = {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
        if (!factor || !isTextureSize(size)) return isTextureSize(size);

        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != std::size_t{4} * size.width) return false;

        shrinker.emplace(size, *factor);
        if (passes == 1) {
            row.resize(std::size_t{4} * size.width);
            for (int y = 0; y < size.height; ++y) {
                png_read_row(png, row.data(), nullptr);
                shrinker->addRow(row.data());
            }
        } else {
            // The passes of an interlaced picture each add to every part of it, so it is held whole.
            row.resize(std::size_t{4} * size.width * size.height);
            rows.resize(size.height);
            for (int y = 0; y < size.height; ++y) rows[y] = &row[std::size_t{4} * size.width * y];
            png_read_image(png, rows.data());
            for (const png_bytep each : rows) shrinker->addRow(each);
        }
        png_read_end(png, nullptr);
        return true;
    }

    PixelSize size;
    std::optional<Shrinker> shrinker;

private:
    [[noreturn]] static void fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    std::FILE* file;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> row;
    std::vector<png_bytep> rows;
};

/// The JPEG library, likewise, leaves by `longjmp`. It only warns of damaged data, such as data that ends early or
/// scans out of order, which here is a fault. Past the header it ends the decoding at once, as the library would
/// otherwise read every scan of a file of thousands of them. Even sound scans cost a pass over the whole picture
/// each, so a file of more than any encoder writes is refused too.
class JpegReading {
public:
    /// The library's own progressive encoding writes 10 scans; a few milliseconds each at the largest size.
    static constexpr int mostScans = 100;

    explicit JpegReading(std::FILE* file) : file(file) {
        jpeg_std_error(&errors.manager);
        errors.manager.error_exit = &fail;
        errors.manager.emit_message = &countWarning;
        info.err = &errors.manager;
        progress.progress_monitor = &limitScans;
    }
    ~JpegReading() {
        if (isCreated) jpeg_destroy_decompress(&info);
    }
    JpegReading(const JpegReading&) = delete;
    JpegReading& operator=(const JpegReading&) = delete;

    /// Reads the header, and then, when `factor` is given, all the rest into `shrinker`.
    bool read(std::optional<int> factor) {
        if (setjmp(errors.jump)) return false;
        jpeg_create_decompress(&info);
        isCreated = true;
        jpeg_stdio_src(&info, file);
        if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
        size = {static_cast<int>(std::min<JDIMENSION>(info.image_width, maxTextureSide + 1)),
                static_cast<int>(std::min<JDIMENSION>(info.image_height, maxTextureSide + 1))};
        if (!factor || !isTextureSize(size)) return isTextureSize(size);

        if (errors.manager.num_warnings != 0) return false;
        errors.manager.emit_message = &failOnWarning;
        info.progress = &progress;

        // The library shrinks by up to eight itself, far faster than by decoding every pixel.
        int scale = 8;
        while (*factor % scale != 0) scale /= 2;
        info.out_color_space = JCS_EXT_RGBA;
        info.scale_num = 1;
        info.scale_denom = scale;
        jpeg_start_decompress(&info);
        const PixelSize scaled{divideUp(size.width, scale), divideUp(size.height, scale)};
        if (info.output_components != 4 ||
            PixelSize{static_cast<int>(info.output_width), static_cast<int>(info.output_height)} != scaled) {
            return false;
        }

        shrinker.emplace(scaled, *factor / scale);
        row.resize(std::size_t{4} * scaled.width);
        JSAMPROW rows[] = {row.data()};
        while (info.output_scanline < info.output_height) {
            if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
            shrinker->addRow(row.data());
        }
        jpeg_finish_decompress(&info);
        return true;
    }

    PixelSize size;
    std::optional<Shrinker> shrinker;

private:
    struct Errors {
        jpeg_error_mgr manager{};
        std::jmp_buf jump{};
    };

    [[noreturn]] static void fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }
    static void countWarning(j_common_ptr info, int level) {
        if (level < 0) ++info->err->num_warnings;
    }
    static void failOnWarning(j_common_ptr info, int level) {
        if (level < 0) fail(info);
    }
    /// Called before the library reads on, scan by scan.
    static void limitScans(j_common_ptr info) {
        if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > mostScans) fail(info);
    }

    std::FILE* file;
    Errors errors;
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct info{};
    bool isCreated = false;
    std::vector<std::uint8_t> row;
};

/// The size in the header and, when `factor` is given, the whole picture at that factor.
template <class Reading>
std::pair<std::optional<PixelSize>, std::optional<Bitmap>> readWith(std::FILE* file, std::optional<int> factor) {
    Reading reading(file);
    if (!reading.read(factor)) return {};
    return {reading.size, reading.shrinker ? reading.shrinker->take() : std::nullopt};
}

std::pair<std::optional<PixelSize>, std::optional<Bitmap>> read(const std::filesystem::path& path,
                                                                std::optional<int> factor) {
    const File file = openForReading(path);
    const auto format = file ? formatOf(file.get()) : std::nullopt;
    if (!format) return {};
    return *format == Format::png ? readWith<PngReading>(file.get(), factor)
                                  : readWith<JpegReading>(file.get(), factor);
}

}  // namespace

std::optional<PixelSize> measureOutsidePicture(const std::filesystem::path& file) {
    return read(file, std::nullopt).first;
}

PixelSize shrunkSize(PixelSize measured, PixelSize least) {
    const int factor = shrinkFactor(measured, least);
    return {divideUp(measured.width, factor), divideUp(measured.height, factor)};
}

std::optional<Bitmap> decodeOutsidePicture(const std::filesystem::path& file, PixelSize measured, PixelSize least) {
    if (!isTextureSize(measured)) return {};
    auto [size, bitmap] = read(file, shrinkFactor(measured, least));
    if (size != measured || !bitmap || bitmap->size != shrunkSize(measured, least)) return {};
    return std::move(bitmap);
}

bool decodesAsOutsidePicture(const std::filesystem::path& file) {
    const auto size = measureOutsidePicture(file);
    // At the smallest size that there is, since only whether it decodes matters.
    return size && decodeOutsidePicture(file, *size, {1, 1});
}

}  // namespace engine
