/*
 * Decodes an MP3 held in memory through mpg123, which calls back into the object for its bytes.
 * open sets the one output format, scans the file and measures it, and gives back an object only
 * if there is something to play. After that, read and seek move the decoder's position, while
 * offset_ is the place in the bytes.
 */
#include "platform/sound/Mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace wt {

Mp3::Mp3(Mp3Bytes bytes) : bytes_(std::move(bytes)), decoder_(mpg123_new(nullptr, nullptr)) {}

Mp3::~Mp3() { mpg123_delete(decoder_); }

std::unique_ptr<Mp3> Mp3::open(Mp3Bytes bytes) {
    const auto read = [](void* self, void* out, std::size_t count) -> mpg123_ssize_t {
        Mp3& mp3 = *static_cast<Mp3*>(self);
        // At the end copy gives 0, which mpg123 takes as the end of the file. offset_ must not
        // pass the size, or copy would throw.
        count = mp3.bytes_->copy(static_cast<char*>(out), count, mp3.offset_);
        mp3.offset_ += count;
        return mpg123_ssize_t(count);
    };
    const auto seek = [](void* self, off_t offset, int whence) -> off_t {
        Mp3& mp3 = *static_cast<Mp3*>(self);
        const auto size = off_t(mp3.bytes_->size());
        offset += whence == SEEK_CUR ? off_t(mp3.offset_) : whence == SEEK_END ? size : 0;
        if (offset < 0 || offset > size) return -1;
        mp3.offset_ = std::size_t(offset);
        return offset;
    };

    std::unique_ptr<Mp3> mp3(new Mp3(std::move(bytes)));
    mpg123_handle* decoder = mp3->decoder_;
    if (!decoder) return nullptr;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    mpg123_format_none(decoder);
    mpg123_format(decoder, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(decoder, read, seek, nullptr);
    long rate = 0;
    int channels = 0, encoding = 0;
    // A header can claim any length; the scan counts the frames that are really there.
    if (mpg123_open_handle(decoder, mp3.get()) != MPG123_OK ||
        mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK || mpg123_scan(decoder) != MPG123_OK)
        return nullptr;
    // The length is in samples per channel, so 88200 makes 2 s; an error is negative and ends in
    // null below.
    mp3->length_ = Seconds(double(mpg123_length(decoder)) / sampleRate);
    return mp3->length_ > 0ms ? std::move(mp3) : nullptr;
}

// Counted in samples per channel: 500 ms is 22050.
void Mp3::seek(Millis position) { mpg123_seek(decoder_, off_t(Seconds(position).count() * sampleRate), SEEK_SET); }

std::size_t Mp3::read(std::span<std::int16_t> samples) {
    std::size_t bytes = 0;
    mpg123_read(decoder_, samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(std::int16_t);
}

} // namespace wt
