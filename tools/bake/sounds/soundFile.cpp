#include "bake/sounds/soundFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>

#include <ogg/ogg.h>
#include <sndfile.h>

namespace bake {
namespace {

/// High, because the coding error differs on the two sides of a loop's seam, and a mellow tone would not hide it.
constexpr double vorbisQuality = 0.9;

void write(const std::filesystem::path& path, const Sound& sound, int format) {
    SF_INFO info{.samplerate = sampleRate, .channels = static_cast<int>(sound.size()), .format = format};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) {
        double quality = vorbisQuality;
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }

    // The Vorbis encoder copies its first helping onto the stack.
    constexpr std::size_t helping = 16384;
    const Samples frames = interleaved(sound);
    for (std::size_t start = 0; start < frames.size(); start += helping) {
        const auto count = static_cast<sf_count_t>(std::min(helping, frames.size() - start));
        if (sf_write_double(file.get(), &frames[start], count) != count)
            throw std::runtime_error(sf_strerror(file.get()));
    }
}

/// libsndfile draws an Ogg stream's serial number from the clock. This gives every page a fixed one.
void fixSerialNumber(const std::filesystem::path& path) {
    constexpr int serialOffset = 14;
    constexpr std::array<unsigned char, 4> serial{1, 0, 0, 0};
    constexpr int fixedHeaderLength = 27;  // its last byte counts the segment lengths that follow

    std::vector<unsigned char> bytes(std::filesystem::file_size(path));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));

    for (unsigned char* start = bytes.data(); start < bytes.data() + bytes.size();) {
        ogg_page page{.header = start, .header_len = fixedHeaderLength + start[fixedHeaderLength - 1]};
        page.body = start + page.header_len;
        page.body_len = std::accumulate(start + fixedHeaderLength, page.body, 0L);
        std::ranges::copy(serial, start + serialOffset);
        ogg_page_checksum_set(&page);
        start = page.body + page.body_len;
    }
    file.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush();
}

}  // namespace

void writeOgg(const std::filesystem::path& file, const Sound& sound) {
    write(file, sound, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    fixSerialNumber(file);
}

void writeCaf(const std::filesystem::path& file, const Sound& sound) {
    write(file, sound, SF_FORMAT_CAF | SF_FORMAT_PCM_16);
}

}  // namespace bake
