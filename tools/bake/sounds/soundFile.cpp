/*
 * Stores sound through libsndfile and reads it back. Both formats share one writing routine; an
 * Ogg file is then patched in place, so that its pages carry a fixed serial number and a checksum
 * to match. A loop is written, decoded and compared with its source at the join, then rotated and
 * written again until the join is close enough.
 */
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

constexpr double vorbisQuality = 0.9;

using OpenFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// For writing, `info` must already hold the rate, channels and format; for reading, sf_open fills
// it in.
OpenFile open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    OpenFile file(sf_open(path.c_str(), mode, &info), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    return file;
}

void write(const std::filesystem::path& path, const Sound& sound, int format) {
    SF_INFO info{.samplerate = sampleRate, .channels = static_cast<int>(sound.size()), .format = format};
    const OpenFile file = open(path, SFM_WRITE, info);
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) {
        // libsndfile heeds the quality only if it is set before the first samples are written.
        double quality = vorbisQuality;
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }

    // The Vorbis encoder copies its first helping onto the stack.
    constexpr std::size_t helping = 16384;
    const Samples frames = interleaved(sound);
    for (std::size_t start = 0; start < frames.size(); start += helping) {
        // Counts single samples, not frames: 40000 go out as 16384, 16384 and 7232. A portion must
        // hold whole frames, which an even size does for mono and stereo.
        const auto count = static_cast<sf_count_t>(std::min(helping, frames.size() - start));
        const auto written = sf_write_double(file.get(), &frames[start], count);
        if (written != count) throw std::runtime_error(sf_strerror(file.get()));
    }
}

/// libsndfile draws an Ogg stream's serial number from the clock. This gives every page a fixed one.
void fixSerialNumber(const std::filesystem::path& path) {
    constexpr int serialOffset = 14;
    constexpr std::array<unsigned char, 4> serial{1, 0, 0, 0};
    constexpr int fixedHeaderLength = 27;  // its last byte counts the segment lengths that follow

    std::vector<unsigned char> bytes(std::filesystem::file_size(path));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // This also throws at once if the file failed to open.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));

    for (unsigned char* start = bytes.data(); start < bytes.data() + bytes.size();) {
        // The segment lengths add up to the body's: segments of 255, 255 and 40 bytes make a
        // header of 30 and a body of 550.
        ogg_page page{.header = start, .header_len = fixedHeaderLength + start[fixedHeaderLength - 1]};
        page.body = start + page.header_len;
        page.body_len = std::accumulate(start + fixedHeaderLength, page.body, 0L);
        std::ranges::copy(serial, start + serialOffset);
        // The checksum covers the serial number, so it has to come after the copy.
        ogg_page_checksum_set(&page);
        start = page.body + page.body_len;
    }
    // Flushed here because a write that failed in the destructor would go unnoticed.
    file.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush();
}

/// How much more the file jumps from its last frame to its first than the loop that it was made from.
double seamErrorOf(const std::filesystem::path& file, const Sound& loop) {
    const Sound decoded = readSound(file);
    double error = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // If the loop steps by 0.020 at its join and the file by 0.0185, the error is 0.0015. The
        // worst channel counts.
        const double jump = decoded[i].front() - decoded[i].back();
        error = std::max(error, std::abs(jump - (loop[i].front() - loop[i].back())));
    }
    return error;
}

}  // namespace

Sound readSound(const std::filesystem::path& path) {
    SF_INFO info{};
    const OpenFile file = open(path, SFM_READ, info);
    Samples frames(info.frames * info.channels);
    if (sf_readf_double(file.get(), frames.data(), info.frames) != info.frames || info.samplerate != sampleRate) {
        throw std::runtime_error(path.string() + " is cut short or has the wrong sample rate");
    }
    Sound sound(info.channels, Samples(info.frames));
    // In stereo, sample 5 belongs to channel 1, frame 2.
    for (std::size_t i = 0; i < frames.size(); ++i) sound[i % sound.size()][i / sound.size()] = frames[i];
    return sound;
}

void writeOgg(const std::filesystem::path& file, const Sound& sound) {
    write(file, sound, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // The handle in `write` is closed by now, so the whole file is on disk.
    fixSerialNumber(file);
}

void writeOggLoop(const std::filesystem::path& file, Sound loop) {
    constexpr double inaudibleError = 0.001;
    constexpr int attempts = 100;  // about one in three succeeds
    constexpr int samplesOnward = 997;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        writeOgg(file, loop);
        if (seamErrorOf(file, loop) < inaudibleError) return;
        // All channels turn by the same amount and so stay aligned. The loop must be at least
        // `samplesOnward` long.
        for (auto& channel : loop) std::rotate(channel.begin(), channel.begin() + samplesOnward, channel.end());
    }
    throw std::runtime_error("the loop ticks wherever it is joined");
}

void writeCaf(const std::filesystem::path& file, const Sound& sound) {
    write(file, sound, SF_FORMAT_CAF | SF_FORMAT_PCM_16);
}

}  // namespace bake
