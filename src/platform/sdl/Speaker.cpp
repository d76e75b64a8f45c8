/*
 * Opens the default audio device and has SDL's audio thread pull samples from the mixer; if no
 * device opens, device_ stays 0.
 */
#include "platform/sdl/Speaker.h"

#include <SDL.h>

namespace wt {
namespace {

constexpr Uint16 bufferFrames = 1024; // 23 ms: a piano key must answer at once

} // namespace

Speaker::Speaker() {
    const SDL_AudioSpec format{
        .freq = sampleRate,
        .format = AUDIO_S16SYS,
        .channels = speakerChannels,
        .samples = bufferFrames,
        .callback =
            [](void* mixer, Uint8* bytes, int size) {
                static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
            },
        .userdata = &mixer_};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // A device opens paused.
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    // Closing stops the callback before mixer_, which it uses, is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

} // namespace wt
