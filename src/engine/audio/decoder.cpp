/*
 * Lets libsndfile read a sound's bytes as if they were a file on disk. The constructor hands it
 * the MemoryFile callbacks and refuses unsuitable sounds; after that, seek and read move one
 * position through the samples.
 */
#include "engine/audio/decoder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.hh>

namespace engine {
namespace {

/// What libsndfile reads in place of a file on disk.
struct MemoryFile {
    std::shared_ptr<const std::string> bytes;
    sf_count_t cursor = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t size(void* self) { return std::ssize(*of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).cursor; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : size(self);
        // The clamp keeps the cursor within the bytes, since std::string::copy throws for a
        // position beyond the end.
        return of(self).cursor = std::clamp<sf_count_t>(base + offset, 0, size(self));
    }

    static sf_count_t read(void* room, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        const sf_count_t copied = file.bytes->copy(static_cast<char*>(room), count, file.cursor);
        file.cursor += copied;
        return copied;
    }
};

}  // namespace

// Lives behind a pointer so that moving a Decoder leaves `memory` at the address libsndfile was
// given. The handle is declared last and so closes before the memory goes.
struct Decoder::File {
    MemoryFile memory;
    SndfileHandle handle;
};

Decoder::Decoder(const SoundFile& sound) : file(std::make_unique<File>()) {
    SF_VIRTUAL_IO access{
        .get_filelen = MemoryFile::size, .seek = MemoryFile::seek, .read = MemoryFile::read, .tell = MemoryFile::tell};
    file->memory.bytes = sound.bytes;
    file->handle = SndfileHandle(access, &file->memory);
    if (file->handle.frames() <= 0 || channels() > mixChannels) {
        throw std::runtime_error(fmt::format("{} is not a mono or stereo sound", sound.path));
    }
}

Decoder::Decoder(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

int Decoder::channels() const {
    return file->handle.channels();
}

int Decoder::rate() const {
    return file->handle.samplerate();
}

Millis Decoder::length() const {
    // Frames count once for both channels, so 88200 of them at a rate of 44100 last 2 s, mono or
    // stereo.
    return 1s * (static_cast<double>(file->handle.frames()) / rate());
}

void Decoder::seek(Millis position) {
    // 500 ms at a rate of 44100 is frame 22050.
    file->handle.seek(std::llround(position / 1s * rate()), SEEK_SET);
}

std::span<float> Decoder::read(std::span<float> room) {
    // Counts samples, not frames, and libsndfile wants the room to be a whole multiple of the
    // channels.
    return room.first(file->handle.read(room.data(), std::ssize(room)));
}

}  // namespace engine
