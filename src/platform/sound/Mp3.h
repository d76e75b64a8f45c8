#pragma once

#include "platform/time/Millis.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace wt {

constexpr int sampleRate = 44100;
constexpr int speakerChannels = 2;

using Mp3Bytes = std::shared_ptr<const std::string>;

/// Decodes an MP3 piece by piece, to interleaved stereo at `sampleRate`.
class Mp3 {
public:
    /// Null when the bytes hold no sound.
    static std::unique_ptr<Mp3> open(Mp3Bytes bytes);
    ~Mp3();

    Millis length() const { return length_; }
    void seek(Millis position);
    /// The number of samples written; fewer than asked for at the end.
    std::size_t read(std::span<std::int16_t> samples);

private:
    explicit Mp3(Mp3Bytes bytes);

    Mp3Bytes bytes_;
    std::size_t offset_ = 0;
    mpg123_handle_struct* decoder_;
    Millis length_{0};
};

} // namespace wt
