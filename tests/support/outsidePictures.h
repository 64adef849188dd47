// Pictures as a server may send them: honest ones of both the kinds that the game takes, and hostile ones whose
// headers say one thing while the rest of them says another.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <zlib.h>

#include "engine/device/scratchFolder.h"
#include "engine/render/bitmap.h"

namespace support {

inline std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

inline std::string pngWith(const engine::Bitmap& bitmap) {
    const engine::ScratchFolder folder;
    if (!engine::writePng(bitmap, folder.path() / "a.png")) return {};
    std::ostringstream bytes;
    bytes << std::ifstream(folder.path() / "a.png", std::ios::binary).rdbuf();
    return bytes.str();
}

inline std::string pngOf(engine::PixelSize size) {
    return pngWith(engine::Bitmap::blank(size));
}

/// A PNG chunk of that type, with its length and checksum.
inline std::string pngChunk(std::string_view type, std::string_view data) {
    const auto fourBytes = [](unsigned long number) {
        return std::string{static_cast<char>(number >> 24 & 0xff), static_cast<char>(number >> 16 & 0xff),
                           static_cast<char>(number >> 8 & 0xff), static_cast<char>(number & 0xff)};
    };
    const std::string typed = std::string(type) + std::string(data);
    return fourBytes(data.size()) + typed +
           fourBytes(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// A sound PNG of 64 by 64 pixels with `count` compressed notes before its data, each of which inflates to
/// `inflatedBytes` of nothing: a hundred of 7.8 MB make a file of 780 KB.
inline std::string pngWithNotes(int count, std::size_t inflatedBytes) {
    const std::string nothing(inflatedBytes, '\0');
    std::string deflated(compressBound(nothing.size()), '\0');
    uLongf length = deflated.size();
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &length, reinterpret_cast<const Bytef*>(nothing.data()),
              nothing.size(), Z_BEST_COMPRESSION);
    deflated.resize(length);
    const std::string note = pngChunk("zTXt", std::string("Comment\0\0", 9) + deflated);

    std::string png = pngOf(engine::PixelSize{64, 64});
    constexpr std::size_t afterHeader = 8 + 25;  // the signature, then the header's chunk
    std::string notes;
    for (int each = 0; each < count; ++each) notes += note;
    return png.insert(afterHeader, notes);
}

/// A PNG of one clear pixel whose data goes on past its one row with `extraMegabytes` MB of zeros, in a file of about
/// a thousandth of that: the same block of a run of zeros, repeated.
inline std::string pngWithDataPastItsRows(std::size_t extraMegabytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
    // Each part ends on a whole byte, so that the part of a megabyte can stand any number of times in a row.
    const auto deflated = [&stream](const std::string& bytes, int flush) {
        std::string out(compressBound(bytes.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    constexpr std::size_t rowBytes = 5;  // the filter's byte, then one pixel of RGBA
    std::string data = deflated(std::string(rowBytes, '\0'), Z_SYNC_FLUSH);
    const std::string megabyte = deflated(std::string(std::size_t{1} << 20, '\0'), Z_SYNC_FLUSH);
    for (std::size_t each = 0; each < extraMegabytes; ++each) data += megabyte;
    std::string end = deflated("", Z_FINISH);
    deflateEnd(&stream);
    // The checksum of nothing but zeros: its low sum stays 1 and its high sum counts them.
    const std::uint64_t zeros = rowBytes + (extraMegabytes << 20);
    const std::uint32_t checksum = static_cast<std::uint32_t>(zeros % 65521) << 16 | 1;
    end.resize(end.size() - 4);
    for (int shift = 24; shift >= 0; shift -= 8) end.push_back(static_cast<char>(checksum >> shift & 0xff));

    const std::string header = fromHex("00000001000000010806000000");  // 1 by 1, RGBA of 8 bits
    return fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) + pngChunk("IDAT", data + end) + pngChunk("IEND", "");
}

/// 16 by 8 pixels of orange, (255, 128, 0), which a baseline JPEG keeps within a step or two.
inline std::string orangeJpeg() {
    return fromHex(
        "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706"
        "080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb004301030404050405"
        "09050509140d0b0d141414141414141414141414141414141414141414141414141414141414141414141414141414141414"
        "1414141414141414ffc00011080008001003011100021101031101ffc4001500010100000000000000000000000000000006"
        "ffc40014100100000000000000000000000000000000ffc4001501010100000000000000000000000000000008ffc4001411"
        "0100000000000000000000000000000000ffda000c03010002110311003f00bd438b1407ffd9");
}

/// A progressive grey JPEG of 4096 by 4096 pixels that is nothing but `count` scans of one band of coefficients, each a
/// few bytes long and a pass over every block, and each out of order: no scan of the first coefficient comes before
/// them, and the band comes again and again.
inline std::string jpegOfScans(int count) {
    std::string jpeg = fromHex(
        "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706"
        "080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffc2000b08100010000101"
        "1100ffc4001500010100000000000000000000000000000002");
    const std::string scan = fromHex(
        "ffc400151001010000000000000000000000000000e030ffda0008010100063f027ffeff00fdff00fbff00f7ff00efff00df"
        "ff00bfff0087");
    for (int each = 0; each < count; ++each) jpeg += scan;
    return jpeg + fromHex("ffd9");
}

/// A GIF whose header says 16 by 16, and whose one frame says otherwise.
inline std::string gifWithFrame(int width, int height) {
    const auto twoBytes = [](int number) {
        return std::string{static_cast<char>(number & 0xff), static_cast<char>((number >> 8) & 0xff)};
    };
    return "GIF89a" + twoBytes(16) + twoBytes(16) + std::string("\0\0\0", 3) + "\x2c" + twoBytes(0) + twoBytes(0) +
           twoBytes(width) + twoBytes(height) + std::string("\0\x02\x02\x4c\x01\0\x3b", 7);
}

/// A 16 by 16 Radiance picture to one reader, and a 6000 by 6000 drawing to another.
inline std::string radianceThatIsAlsoADrawing() {
    return "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6000\" height=\"6000\"></svg>\n\n-Y 16 +X 16\n" +
           std::string(16 * 16 * 4, '\x80');
}

}  // namespace support
