/*
 * Checks how PNG and JPEG files from outside the game are measured, decoded, shrunk and drawn, and
 * which ones are refused. Tests write a file into the fixture's scratch folder and pass its path
 * to the measuring and decoding functions, or to the display, which makes a picture of it. The
 * work falls into two stages: the size is found first, and a file may pass that and still fail
 * when its pixels are decoded. Several tests also limit the time taken, because a right answer
 * that comes late still holds up a thread.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/stat.h>

#include "engine/bareEngine.h"
#include "engine/render/outsidePicture.h"
#include "support/outsidePictures.h"

namespace engine {
namespace {

class OutsidePicture : public BareEngine {
protected:
    OutsidePicture() : BareEngine(true) {}

    // The stream is a temporary, so it is closed at the end of its statement and the file is whole
    // before the path goes back. Writing to the same name again replaces what was there.
    std::filesystem::path write(const std::string& name, const std::string& contents) {
        std::ofstream(scratch.path() / name, std::ios::binary) << contents;
        return scratch.path() / name;
    }

    /// Four columns by two rows: opaque red and clear in turn along the top, opaque blue along the bottom.
    static Bitmap stripes() {
        Bitmap bitmap = Bitmap::blank({4, 2});
        // A pixel is four bytes, so column x of the top row starts at byte 4 * x and that of the
        // bottom row, four pixels further on, at 4 * (4 + x): bottom column 1 is byte 20. The odd
        // columns of the top row keep what `blank` gave them.
        for (int x = 0; x < 4; ++x) {
            if (x % 2 == 0) std::ranges::copy(std::array{255, 0, 0, 255}, &bitmap.pixels[4 * x]);
            std::ranges::copy(std::array{0, 0, 255, 255}, &bitmap.pixels[4 * (4 + x)]);
        }
        return bitmap;
    }
};

TEST_F(OutsidePicture, IsOnlyAPngOrAJpegByItsLeadingBytesAndOfATexturesSize) {
    const std::string png = support::pngOf(PixelSize{6, 4});
    const std::string jpeg = support::orangeJpeg();
    // The first two names contradict their contents, so a reader that went by the extension would
    // fail here. The cut files lose only their tail: the size near the start can still be read,
    // but the pixels cannot all be decoded. The wide one is a PNG one pixel past the largest
    // texture side, refused for its size alone.
    const struct {
        const char* name;
        std::string contents;
        std::optional<PixelSize> measured;
        bool decodes;
    } cases[] = {
        {"png.jpg", png, PixelSize{6, 4}, true},
        {"jpeg.png", jpeg, PixelSize{16, 8}, true},
        {"cut.png", png.substr(0, png.size() - 20), PixelSize{6, 4}, false},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 10), PixelSize{16, 8}, false},
        {"hugeFrame.png", support::gifWithFrame(32768, 32769), std::nullopt, false},
        {"largeFrame.gif", support::gifWithFrame(5000, 5000), std::nullopt, false},
        {"drawing.png", support::radianceThatIsAlsoADrawing(), std::nullopt, false},
        {"wide.png", support::pngOf(PixelSize{maxTextureSide + 1, 1}), std::nullopt, false},
        {"empty.png", "", std::nullopt, false},
    };
    for (const auto& [name, contents, measured, decodes] : cases) {
        SCOPED_TRACE(name);
        const auto file = write(name, contents);
        EXPECT_EQ(measureOutsidePicture(file), measured);
        EXPECT_EQ(decodesAsOutsidePicture(file), decodes);
        // The display accepts whatever can be measured, even the two cut files. That they do not
        // decode comes out only later, so a picture in hand is no promise of pixels.
        EXPECT_EQ(display.outsidePicture(file, square(8)).has_value(), measured.has_value());
    }
    EXPECT_EQ(measureOutsidePicture(scratch.path() / "missing.png"), std::nullopt);
}

TEST_F(OutsidePicture, PassesOverItsNotesUnreadAndRefusesOnesThatStandLongBeforeItsData) {
    // Inflated and kept only to be measured, the first took 5 s and 780 MB, the second 19 s and 2.3 GB.
    constexpr auto generousLimit = 200ms;
    // The file is made with 100 and the inflated size, which agrees with the figures above: 100
    // times 7.8 million bytes is 780 MB, and 100 times 23 million is 2.3 GB.
    const struct {
        const char* name;
        std::size_t inflatedBytes;
        std::optional<PixelSize> measured;
    } cases[] = {
        {"notes.png", 7'800'000, PixelSize{64, 64}},
        {"longNotes.png", 23'000'000, std::nullopt},
    };
    for (const auto& [name, inflatedBytes, measured] : cases) {
        SCOPED_TRACE(name);
        const auto file = write(name, support::pngWithNotes(100, inflatedBytes));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(measureOutsidePicture(file), measured);
        EXPECT_LT(std::chrono::steady_clock::now() - start, generousLimit);
        EXPECT_EQ(decodesAsOutsidePicture(file), measured.has_value());
        // The clock still runs from before the measuring, so this doubled limit covers both calls
        // together.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * generousLimit);
    }
}

TEST_F(OutsidePicture, WhoseDataGoesOnPastItsRowsIsRefusedWithoutInflatingTheRest) {
    // Inflated to its end only to be checked, a gigabyte of zeros past the one row held a core for seconds, and the
    // picture was kept all the same.
    constexpr auto generousLimit = 200ms;
    // Both files claim one pixel and so measure alike; only decoding can tell them apart. The
    // first, with nothing extra, shows that the refusal of the second comes from its 1024 MB of
    // surplus and not from the way such files are built.
    for (const auto& [extraMegabytes, decodes] : {std::pair{std::size_t{0}, true}, {std::size_t{1024}, false}}) {
        SCOPED_TRACE(extraMegabytes);
        const auto file = write("long.png", support::pngWithDataPastItsRows(extraMegabytes));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(measureOutsidePicture(file), (PixelSize{1, 1}));
        EXPECT_EQ(decodesAsOutsidePicture(file), decodes);
        EXPECT_EQ(decodeOutsidePicture(file, {1, 1}).has_value(), decodes);
        EXPECT_LT(std::chrono::steady_clock::now() - start, generousLimit);
    }
}

TEST_F(OutsidePicture, IsReadOnlyFromAFileOfItsOwnThatOpensAtOnce) {
    const auto picture = write("picture.png", support::pngOf(PixelSize{6, 4}));
    const auto link = scratch.path() / "link.png";
    std::filesystem::create_symlink(picture, link);
    const auto pipe = scratch.path() / "pipe.png";
    // Nothing ever writes to this pipe, so opening it for reading in the ordinary blocking way
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto folder = scratch.path() / "folder.png";
    std::filesystem::create_directory(folder);

    for (const auto& file : {link, pipe, folder}) {
        SCOPED_TRACE(file.filename());
        EXPECT_EQ(measureOutsidePicture(file), std::nullopt);
        EXPECT_FALSE(decodeOutsidePicture(file, {6, 4}));
        EXPECT_FALSE(display.outsidePicture(file, square(8)));
    }
    // A link among the game's own files is one that a build or an installer made.
    EXPECT_EQ(measureOutsidePicture(link, Links::followed), (PixelSize{6, 4}));
    // Following links lifts the ban on links alone: a pipe is still not a regular file.
    EXPECT_EQ(measureOutsidePicture(pipe, Links::followed), std::nullopt);
    // This game folder reaches its fonts and one picture through links. The picture at `own.png`
    // lies inside the folder and is accepted, while `link`, which leads to the very same file,
    // lies outside it and is refused. What counts is where the link stands, not where it leads.
    const auto linkedGame = scratch.path() / "linked game";
    std::filesystem::create_directories(linkedGame / "fallback");
    std::filesystem::create_symlink(ASSET_DIR "/fonts", linkedGame / "fonts");
    std::filesystem::create_symlink(picture, linkedGame / "fallback" / "own.png");
    HeadlessHost linked({.contentSize = {200, 100}, .systemFont = "fonts/wqy-microhei.ttc"}, {},
                        scratch.appFolders(linkedGame), {.pixels = {200, 100}});
    EXPECT_TRUE(linked.engine().display.outsidePicture(linkedGame / "fallback" / "own.png", square(8)));
    EXPECT_FALSE(linked.engine().display.outsidePicture(link, square(8)));
}

TEST_F(OutsidePicture, ThatGoesWhileItIsDecodedStopsTheDecodingAtOnce) {
    // The largest size allowed makes the decoding long enough for a stop in the middle of it to
    // show in the timing.
    const auto file = write("large.png", support::pngOf(PixelSize{maxTextureSide, maxTextureSide}));
    const auto timed = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::steady_clock::now() - start;
    };
    const auto wholeDecode = timed([&] { EXPECT_TRUE(decodesAsOutsidePicture(file)); });

    std::stop_source stopped;
    // The stop is requested before the decoding begins, so the outcome does not depend on how two
    // threads happen to interleave.
    stopped.request_stop();
    EXPECT_FALSE(decodeOutsidePicture(file, {maxTextureSide, maxTextureSide}, {}, Links::refused, stopped.get_token()));

    // Waited for, as a future of the decoding was, it held up whoever let the picture go for all of that time.
    auto picture = display.outsidePicture(file, square(maxTextureSide));
    ASSERT_TRUE(picture);
    const auto letGo = timed([&] { picture.reset(); });
    // The limit scales with the machine: if the whole decoding takes 400 ms, letting go must take
    // under 100 ms. From two seconds upward the fixed 500 ms is the tighter bound.
    EXPECT_LT(letGo, std::min<std::chrono::nanoseconds>(wholeDecode / 4, 500ms));
}

/// The same pixels, in seven passes that each cover the whole picture.
std::string interlacedPngWith(Bitmap bitmap) {
    std::vector<png_bytep> rows;
    for (int y = 0; y < bitmap.size.height; ++y) rows.push_back(&bitmap.pixels[std::size_t{4} * bitmap.size.width * y]);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string written;
    const auto append = [](png_structp writing, png_bytep bytes, std::size_t count) {
        // libpng hands its output over in pieces, and each is appended to the string that was
        // registered as the io pointer.
        static_cast<std::string*>(png_get_io_ptr(writing))->append(reinterpret_cast<char*>(bytes), count);
    };
    png_set_write_fn(png, &written, append, nullptr);
    png_set_IHDR(png, info, bitmap.size.width, bitmap.size.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    // Writes header, rows and end in one call, and splits the rows into the interlacing passes
    // itself, so the rows are given just once and in their plain order.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return written;
}

TEST_F(OutsidePicture, ShrinksByAWholeFactorToNoLessThanItIsShownAt) {
    // The factor is the largest whose sizes, rounded up, are not below the least ones. 4096 / 5 is
    // 819.2, so 820, whereas a factor of 6 would give 683, less than 720. An empty least size, or
    // one that is already wider than the picture, leaves the size as it is.
    const struct {
        PixelSize measured, least, shrunk;
    } sizes[] = {
        {{4096, 4096}, {720, 720}, {820, 820}},
        {{2600, 1500}, {1280, 720}, {1300, 750}},
        {{5, 3}, {2, 2}, {3, 2}},
        {{7, 1}, {1, 1}, {1, 1}},
        {{100, 50}, {}, {100, 50}},
        {{100, 50}, {400, 10}, {100, 50}},
    };
    for (const auto& [measured, least, shrunk] : sizes) EXPECT_EQ(shrunkSize(measured, least), shrunk);

    // Each pixel is an average of premultiplied ones, as a mipmap's is, and those at the edge of fewer.
    const auto file = write("stripes.png", support::pngWith(stripes()));
    // The factor is 3 here, since 4 / 3 rounds up to 2 and 2 / 3 to 1. The first pixel averages
    // columns 0 to 2 of both rows, six pixels: two red give 2 * 255 / 6 = 85, three blue give 128,
    // and five opaque give an alpha of 213. The second has only column 3, one clear pixel and one
    // blue, hence 128 for both blue and alpha.
    const auto shrunk = decodeOutsidePicture(file, {4, 2}, {2, 1});
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->size, (PixelSize{2, 1}));
    EXPECT_THAT(shrunk->pixels, testing::ElementsAre(85, 0, 128, 213, 0, 0, 128, 128));
    const auto whole = decodeOutsidePicture(file, {4, 2});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixels, stripes().pixels);
    // The size passed in must be the one the file really has; a file of as many pixels in another
    // shape is refused.
    EXPECT_FALSE(decodeOutsidePicture(file, {2, 4}));
    const auto interlaced = decodeOutsidePicture(write("interlaced.png", interlacedPngWith(stripes())), {4, 2});
    ASSERT_TRUE(interlaced);
    EXPECT_EQ(interlaced->pixels, stripes().pixels);

    // The JPEG library shrinks by eight itself.
    const auto orange = decodeOutsidePicture(write("orange.jpg", support::orangeJpeg()), {16, 8}, {2, 1});
    ASSERT_TRUE(orange);
    EXPECT_EQ(orange->size, (PixelSize{2, 1}));
    // JPEG is lossy, so the colour is compared with some tolerance. It has no alpha channel, so
    // alpha must be exactly 1.
    EXPECT_THAT(orange->at(1, 0), testing::FieldsAre(testing::DoubleNear(1, 0.02), testing::DoubleNear(0.5, 0.02),
                                                     testing::DoubleNear(0, 0.02), 1));
}

TEST_F(OutsidePicture, ThatIsDamagedIsGivenUpAtTheFirstFaultRatherThanReadToTheEnd) {
    // Read to its end, such a file took 2 ms a scan: ten minutes for one of the largest size that is downloaded,
    // while a screen that cancels the download waits for its check.
    constexpr int scans = 3000;
    constexpr auto generousLimit = 1s;
    const auto file = write("scans.jpg", support::jpegOfScans(scans));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(decodesAsOutsidePicture(file));
    EXPECT_LT(std::chrono::steady_clock::now() - start, generousLimit);
}

/// A sound progressive grey JPEG of 64 by 64 pixels, made by the library's own encoder. With `isEveryBandApart`, each
/// of the 63 bands of coefficients has a scan of its own and then one more for its last bit: 128 scans in all.
std::string progressiveJpeg(bool isEveryBandApart) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    // Given a null buffer, the library allocates one and lets it grow. It belongs to the caller,
    // who must release it with `free` once the bytes are copied.
    jpeg_mem_dest(&info, &bytes, &length);
    constexpr int side = 64;
    info.image_width = info.image_height = side;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the component count and colour space, so both are set before this
    // call; the progression builds on the defaults and follows them.
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);

    std::vector<jpeg_scan_info> scans;
    const auto scan = [&](int first, int last, int high, int low) {
        scans.push_back({.comps_in_scan = 1, .component_index = {0}, .Ss = first, .Se = last, .Ah = high, .Al = low});
    };
    if (isEveryBandApart) {
        // `DCTSIZE2` is 64, so two rounds make 128 scans. The first round sends each coefficient
        // without its lowest bit (Ah 0, Al 1) and the second adds that bit (Ah 1, Al 0). A
        // refinement must come after the scan it refines, so the rounds cannot be swapped.
        for (int high = 0; high < 2; ++high) {
            for (int band = 0; band < DCTSIZE2; ++band) scan(band, band, high, 1 - high);
        }
        // The library keeps only this pointer, so `scans` must outlive the compression and must
        // not grow from here on.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }

    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(side);
    for (JSAMPROW rows[] = {row.data()}; info.next_scanline < info.image_height;) {
        for (int x = 0; x < side; ++x) row[x] = static_cast<JSAMPLE>((x * 4 + info.next_scanline * 3) % 256);
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(bytes), length);
    std::free(bytes);
    return jpeg;
}

TEST_F(OutsidePicture, ASoundJpegOfMoreScansThanAnEncoderWritesIsRefused) {
    // Each scan is a pass over the whole picture: at 4096 pixels a side, 2,000 of them held a thread for 10 s.
    EXPECT_TRUE(decodesAsOutsidePicture(write("ten.jpg", progressiveJpeg(false))));
    EXPECT_FALSE(decodesAsOutsidePicture(write("many.jpg", progressiveJpeg(true))));
}

TEST_F(OutsidePicture, ThatFailsLateDrawsNothingRatherThanEndingTheGame) {
    const std::string png = support::pngOf(PixelSize{64, 64});
    const auto file = write("cut.png", png.substr(0, png.size() / 2));
    const auto picture = display.outsidePicture(file, square(64));
    // Half the file still holds the size, so the display hands out a picture; the fault is met
    // only in the decoding.
    ASSERT_TRUE(picture);
    stage.addImage(*picture, {.at = {100, 50}, .fill = white});
    host.draw();
    EXPECT_EQ(picture->texture->hasDecoded(), false);
    // The capture is taken at the middle of the image. White there would mean that pixels were
    // shown despite the failure; black is the bare background.
    EXPECT_EQ(host.capture().at(100, 50), (Colour{0, 0, 0, 1}));
}

TEST_F(OutsidePicture, IsDecodedOnAThreadOfItsOwnThatLeavesTheCallersSdlStateAlone) {
    const auto file = write("blank.png", support::pngOf(PixelSize{8, 8}));
    // SDL keeps its error text per thread, so a decoding on this thread that set or cleared it
    // would replace this marker. Both kinds of picture are drawn and one file is decoded directly
    // before the marker is read back.
    SDL_SetError("kept");
    const auto shipped = display.picture(file);
    const auto outside = display.outsidePicture(file, square(8));
    ASSERT_TRUE(outside);
    stage.addImage(shipped, {.at = {50, 50}});
    stage.addImage(*outside, {.at = {150, 50}});
    host.draw();
    EXPECT_TRUE(decodePicture(file));
    EXPECT_STREQ(SDL_GetError(), "kept");
}

}  // namespace
}  // namespace engine
