/*
 * Connects SDL's sound output to the shared SoundMixer: once the device runs, SDL calls
 * FillDeviceBuffer on its own thread, and that pulls the next samples through Render. OpenDevice
 * and CloseDevice also switch the mixer between time kept by rendering and time kept by frames, so
 * their order around starting and closing the device matters.
 */
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/backend/sound_mixer.h"
#include "engine/device/log.h"

namespace vandrel::Audio {
namespace {

/// About 23 ms: short enough for a click to feel prompt, long enough for a busy machine.
constexpr Uint16 kDeviceFrames = 1024;

SDL_AudioDeviceID device = 0;

void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no card, ALSA prints each step of its search on the terminal; our warning says it once.
void QuietenAlsa() {
    const char* const driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) != "alsa") return;
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so nothing is
    // loaded just to be silenced.
    void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    if (const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaComplaint);
    }
    dlclose(alsa);
}

// SDL gives the size in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
void FillDeviceBuffer(void*, Uint8* bytes, int size) {
    Log::Guard([&] { Render({reinterpret_cast<float*>(bytes), size / sizeof(float)}); });
}

}  // namespace

void OpenDevice() {
    if (device) return;
    const SDL_AudioSpec wanted{.freq = kOutputRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kDeviceFrames,
                               .callback = FillDeviceBuffer};
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The driver's name is known only after the subsystem starts, and the handler must be in place
    // before opening the device.
    if (started) QuietenAlsa();
    if (started) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (!device) {
        Log::Warning(std::string("No sound device, so the game is silent: ") + SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SoundMixer::Get().SetRendered(true);
    SDL_PauseAudioDevice(device, SDL_FALSE);
}

void CloseDevice() {
    if (!device) return;
    // Closing ends the callbacks first; a later Render would set the mixer back to rendered time.
    SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SoundMixer::Get().SetRendered(false);
}

void Render(std::span<float> stereo) { SoundMixer::Get().Render(stereo); }

}  // namespace vandrel::Audio
