#include "engine/render/outsidePicture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// After the C library's headers, which the JPEG library's own expect.
#include <jpeglib.h>
// After the JPEG library's main header, which it needs.
#include <jerror.h>
#include <png.h>

namespace engine {
namespace {

enum class Format { png, jpeg };

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Null for what is not a file of its own: opening a pipe without waiting for a writer only to refuse it.
File openForReading(const std::filesystem::path& file, Links links) {
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::refused ? O_NOFOLLOW : 0);
    const int descriptor = ::open(file.c_str(), flags);
    if (descriptor < 0) return {nullptr, &std::fclose};
    struct stat status {};
    std::FILE* stream =
        ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? ::fdopen(descriptor, "rb") : nullptr;
    if (!stream) ::close(descriptor);
    return {stream, &std::fclose};
}

/// What a reading takes from the file. Each format bounds what it reads in its own way.
struct Source {
    std::FILE* file;
    std::stop_token stop;
};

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

/// Follows a PNG's chunks as its bytes go by, and counts those that are not the picture's data: the signature, the
/// chunks' own lengths, names and checksums, and notes wherever they stand.
class PngChunks {
public:
    /// False once more than `mostBytesBeforePicture` of them have gone by.
    bool pass(const png_byte* bytes, std::size_t count) {
        while (count > 0) {
            const auto taken = static_cast<std::size_t>(std::min<std::uint64_t>(count, left));
            if (part == Part::head) std::copy_n(bytes, taken, head.end() - left);
            if (part != Part::data || !isPictureData) besides += taken;
            bytes += taken;
            count -= taken;
            left -= taken;
            if (left == 0) next();
        }
        return besides <= mostBytesBeforePicture;
    }

private:
    enum class Part { signature, head, data, checksum };

    void next() {
        constexpr std::array<png_byte, 4> pictureData{'I', 'D', 'A', 'T'};
        switch (part) {
            case Part::signature:
            case Part::checksum:
                part = Part::head;
                left = head.size();
                break;
            case Part::head:
                part = Part::data;
                left =
                    std::uint64_t{head[0]} << 24 | std::uint64_t{head[1]} << 16 | std::uint64_t{head[2]} << 8 | head[3];
                isPictureData = std::equal(pictureData.begin(), pictureData.end(), head.begin() + 4);
                if (left == 0) next();
                break;
            case Part::data:
                part = Part::checksum;
                left = 4;
                break;
        }
    }

    Part part = Part::signature;
    std::uint64_t left = 8;
    std::array<png_byte, 8> head{};  ///< A chunk's length and name.
    bool isPictureData = false;
    std::size_t besides = 0;
};

/// The PNG library leaves by `longjmp` on any fault, so its calls stand in a function whose locals need no
/// destructor, and all that it makes is kept in members. The file is pushed to it a block at a time, as the library
/// then inflates no more of the picture's data than its rows need: what follows the last row is a fault, where a
/// library that pulls its data would inflate all of it first, however many gigabytes of nothing it held.
class PngReading {
public:
    explicit PngReading(Source& source) : source(source) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &warn);
        if (png) info = png_create_info_struct(png);
    }
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    /// Reads the header, and then, when `factor` is given, all the rest into `shrinker`.
    bool read(std::optional<int> factor) {
        shrinkBy = factor;
        if (!info || setjmp(png_jmpbuf(png))) return false;
        png_set_progressive_read_fn(png, this, &onHeader, &onRow, &onEnd);
        png_set_user_limits(png, maxTextureSide, maxTextureSide);
        // Drawing needs nothing but the header, the palette, the transparency and the data: notes, colour profiles
        // and the like are passed over unread rather than inflated and kept. What the library keeps all the same is
        // bounded.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_chunk_cache_max(png, mostChunksKept);
        png_set_chunk_malloc_max(png, mostBytesBeforePicture);
        while (!isFinished) {
            const std::size_t count = std::fread(block.data(), 1, block.size(), source.file);
            if (count == 0 || source.stop.stop_requested() || !chunks.pass(block.data(), count)) return false;
            png_process_data(png, info, block.data(), count);
        }
        return isTextureSize(size);
    }

    PixelSize size;
    std::optional<Shrinker> shrinker;

private:
    /// Of those that the library keeps whatever it is told: one palette, one transparency.
    static constexpr int mostChunksKept = 8;
    static constexpr std::size_t blockBytes = 4096;

    static PngReading& of(png_structp png) { return *static_cast<PngReading*>(png_get_progressive_ptr(png)); }

    [[noreturn]] static void fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    /// Before the picture's data, a warning is of a note passed over; in it, or after it, it is of damage.
    static void warn(png_structp png, png_const_charp message) {
        if (png_get_progressive_ptr(png) && of(png).isPastHeader) png_error(png, message);
    }

    static void onHeader(png_structp png, png_infop info) {
        PngReading& reading = of(png);
        reading.isPastHeader = true;
        reading.size = {static_cast<int>(png_get_image_width(png, info)),
                        static_cast<int>(png_get_image_height(png, info))};
        if (!reading.shrinkBy || !isTextureSize(reading.size)) {
            reading.isFinished = true;
            png_process_data_pause(png, 0);
            return;
        }

        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        const bool isInterlaced = png_set_interlace_handling(png) > 1;
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != std::size_t{4} * reading.size.width) png_error(png, "not RGBA");

        reading.shrinker.emplace(reading.size, *reading.shrinkBy);
        if (isInterlaced) {
            // The passes of an interlaced picture each add to every part of it, so it is held whole.
            const std::size_t rowBytes = std::size_t{4} * reading.size.width;
            reading.whole.resize(rowBytes * reading.size.height);
            for (int y = 0; y < reading.size.height; ++y) reading.rows.push_back(&reading.whole[rowBytes * y]);
        }
    }

    static void onRow(png_structp png, png_bytep row, png_uint_32 number, int /*pass*/) {
        PngReading& reading = of(png);
        if (reading.source.stop.stop_requested()) png_error(png, "stopped");
        if (!row || number >= static_cast<png_uint_32>(reading.size.height)) return;
        if (reading.rows.empty()) {
            reading.shrinker->addRow(row);
        } else {
            png_progressive_combine_row(png, reading.rows[number], row);
        }
    }

    static void onEnd(png_structp png, png_infop /*info*/) {
        PngReading& reading = of(png);
        for (const png_bytep row : reading.rows) reading.shrinker->addRow(row);
        reading.isFinished = true;
        png_process_data_pause(png, 0);
    }

    Source& source;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::optional<int> shrinkBy;
    PngChunks chunks;
    std::array<png_byte, blockBytes> block{};
    bool isPastHeader = false;
    bool isFinished = false;
    std::vector<std::uint8_t> whole;  ///< Of an interlaced picture.
    std::vector<png_bytep> rows;      ///< Into `whole`.
};

/// The JPEG library, likewise, leaves by `longjmp`. It only warns of damaged data, such as data that ends early or
/// scans out of order, which here is a fault. Past the header it ends the decoding at once, as the library would
/// otherwise read every scan of a file of thousands of them. Even sound scans cost a pass over the whole picture
/// each, so a file of more than any encoder writes is refused too.
class JpegReading {
public:
    /// The library's own progressive encoding writes 10 scans; a few milliseconds each at the largest size.
    static constexpr int mostScans = 100;

    explicit JpegReading(Source& source) : source(source) {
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
        input.source = &source;
        input.manager = {.next_input_byte = nullptr,
                         .bytes_in_buffer = 0,
                         .init_source = &startReading,
                         .fill_input_buffer = &fillBuffer,
                         .skip_input_data = &skipBytes,
                         .resync_to_restart = &jpeg_resync_to_restart,
                         .term_source = &startReading};
        info.src = &input.manager;
        if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
        input.isBeforePicture = false;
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
            if (source.stop.stop_requested() || jpeg_read_scanlines(&info, rows, 1) != 1) return false;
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
    /// The library's reading from the file, in blocks of this many bytes.
    struct Input {
        static constexpr std::size_t blockBytes = 4096;
        jpeg_source_mgr manager{};
        Source* source = nullptr;
        std::array<JOCTET, blockBytes> block{};
        bool isBeforePicture = true;
        std::size_t bytesBeforePicture = 0;

        /// False once the reading should end: when it is stopped, or too much stands before the picture.
        bool take(std::size_t count) {
            if (isBeforePicture) bytesBeforePicture += count;
            return !source->stop.stop_requested() && bytesBeforePicture <= mostBytesBeforePicture;
        }
    };

    [[noreturn]] static void fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }
    static void countWarning(j_common_ptr info, int level) {
        if (level < 0) ++info->err->num_warnings;
    }
    static void failOnWarning(j_common_ptr info, int level) {
        if (level < 0) fail(info);
    }
    /// Called before the library reads on, scan by scan and row by row.
    static void limitScans(j_common_ptr info) {
        const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
        if (decompress->input_scan_number > mostScans || inputOf(decompress).source->stop.stop_requested()) fail(info);
    }

    static Input& inputOf(const jpeg_decompress_struct* info) { return *reinterpret_cast<Input*>(info->src); }
    static void startReading(j_decompress_ptr /*info*/) {}
    static boolean fillBuffer(j_decompress_ptr info) {
        Input& input = inputOf(info);
        std::size_t count = std::fread(input.block.data(), 1, input.block.size(), input.source->file);
        if (!input.take(count)) fail(reinterpret_cast<j_common_ptr>(info));
        if (count == 0) {
            // As the library's own reader does: the data ends early, which is only a warning while the header is read.
            WARNMS(info, JWRN_JPEG_EOF);
            input.block[0] = 0xff;
            input.block[1] = JPEG_EOI;
            count = 2;
        }
        input.manager.next_input_byte = input.block.data();
        input.manager.bytes_in_buffer = count;
        return TRUE;
    }
    static void skipBytes(j_decompress_ptr info, long count) {  // NOLINT(google-runtime-int): the library's type
        jpeg_source_mgr& manager = inputOf(info).manager;
        while (count > static_cast<long>(manager.bytes_in_buffer)) {  // NOLINT(google-runtime-int)
            count -= static_cast<long>(manager.bytes_in_buffer);      // NOLINT(google-runtime-int)
            fillBuffer(info);
        }
        if (count > 0) {
            manager.next_input_byte += count;
            manager.bytes_in_buffer -= count;
        }
    }

    Source& source;
    Input input;
    Errors errors;
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct info{};
    bool isCreated = false;
    std::vector<std::uint8_t> row;
};

/// The size in the header and, when `factor` is given, the whole picture at that factor.
template <class Reading>
std::pair<std::optional<PixelSize>, std::optional<Bitmap>> readWith(Source& source, std::optional<int> factor) {
    Reading reading(source);
    if (!reading.read(factor)) return {};
    return {reading.size, reading.shrinker ? reading.shrinker->take() : std::nullopt};
}

std::pair<std::optional<PixelSize>, std::optional<Bitmap>> read(const std::filesystem::path& path, Links links,
                                                                std::stop_token stop, std::optional<int> factor) {
    const File file = openForReading(path, links);
    const auto format = file ? formatOf(file.get()) : std::nullopt;
    if (!format) return {};
    Source source{.file = file.get(), .stop = std::move(stop)};
    return *format == Format::png ? readWith<PngReading>(source, factor) : readWith<JpegReading>(source, factor);
}

}  // namespace

bool isPictureFileName(std::string_view name) {
    const auto dot = name.rfind('.');
    if (name.starts_with('.') || dot == std::string_view::npos ||
        name.find_first_of("/\\:") != std::string_view::npos ||
        std::ranges::any_of(name, [](unsigned char letter) { return std::iscntrl(letter); })) {
        return false;
    }
    std::string extension(name.substr(dot + 1));
    std::ranges::transform(extension, extension.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

std::optional<PixelSize> measureOutsidePicture(const std::filesystem::path& file, Links links) {
    return read(file, links, {}, std::nullopt).first;
}

PixelSize shrunkSize(PixelSize measured, PixelSize least) {
    const int factor = shrinkFactor(measured, least);
    return {divideUp(measured.width, factor), divideUp(measured.height, factor)};
}

std::optional<Bitmap> decodeOutsidePicture(const std::filesystem::path& file, PixelSize measured, PixelSize least,
                                           Links links, std::stop_token stop) {
    if (!isTextureSize(measured)) return {};
    auto [size, bitmap] = read(file, links, std::move(stop), shrinkFactor(measured, least));
    if (size != measured || !bitmap || bitmap->size != shrunkSize(measured, least)) return {};
    return std::move(bitmap);
}

std::optional<PixelSize> measureWholeOutsidePicture(const std::filesystem::path& file, std::stop_token stop) {
    const auto size = measureOutsidePicture(file);
    // At the smallest size that there is, since only whether it decodes matters.
    if (!size || !decodeOutsidePicture(file, *size, {1, 1}, Links::refused, std::move(stop))) return {};
    return size;
}

bool decodesAsOutsidePicture(const std::filesystem::path& file, std::stop_token stop) {
    return measureWholeOutsidePicture(file, std::move(stop)).has_value();
}

}  // namespace engine
