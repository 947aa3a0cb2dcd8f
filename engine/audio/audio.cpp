/*
 * Loads sound clips by path and plays them through SDL_mixer. AudioClip::Load measures a file and
 * caches the handle, AudioSource::Play passes the file's path to the mixer, and the mixer decodes
 * it on first use. The mixer exists between Audio::Open and Audio::Close; without it, Play returns
 * early.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/clock.h"
#include "engine/io/files.h"

namespace tumblo {

struct AudioClip::Data {
  std::filesystem::path file;
  float seconds = 0;
  // The frame of the latest start, shared by all copies of the handle; -1 matches no frame.
  std::int64_t played_in_frame = -1;
};

namespace {

TEMPLATE_COMPONENT(AudioSource);

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kVoices = 48;

// Open for as long as it lives.
class Mixer {
 public:
  Mixer() { Mix_AllocateChannels(kVoices); }
  ~Mixer() {
    // Chunks must be freed while SDL_mixer is still open; left to the member's own destruction,
    // they would go after this body has closed it.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const std::filesystem::path& file, float volume) {
    const auto [chunk, is_new] = chunks_.try_emplace(file, nullptr, Mix_FreeChunk);
    // A file that fails to load stays in the map as null, so it is not tried again.
    if (is_new) chunk->second.reset(Mix_LoadWAV(file.c_str()));
    int voice = Mix_GroupAvailable(-1);
    // With all 48 voices busy, the sound that started longest ago gives way.
    if (voice < 0) voice = Mix_GroupOldest(-1);
    if (!chunk->second || voice < 0) return;
    Mix_Volume(voice, static_cast<int>(std::min(volume, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, chunk->second.get(), 0);
  }

 private:
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> chunks_;
};

std::unique_ptr<Mixer> mixer;

std::optional<float> MeasureWav(const std::filesystem::path& file) {
  SDL_AudioSpec wave;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &wave, &samples, &bytes)) return {};
  SDL_FreeWAV(samples);
  // Bytes over bytes per second: 88200 bytes of 16-bit mono at 44100 Hz last one second.
  return static_cast<float>(bytes) / static_cast<float>(wave.freq * wave.channels * SDL_AUDIO_BITSIZE(wave.format) / 8);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  static std::map<std::string, AudioClip, std::less<>> loaded;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

  AudioClip& clip = loaded[std::string(path)];
  const std::filesystem::path file = Files::AssetFolder() / fmt::format("{}.wav", path);
  if (const std::optional<float> seconds = MeasureWav(file)) {
    clip.data_ = std::make_shared<Data>(Data{file, *seconds});
  } else {
    Log::Error("There is no sound \"{}\"", path);
  }
  return clip;
}

float AudioClip::Seconds() const { return data_ ? data_->seconds : 0; }

void AudioSource::Play(const AudioClip& clip, float volume) {
  if (!mixer || !clip || !(volume > 0)) return;
  // Copies that start together add up to one loud, distorted sound.
  if (std::exchange(clip.data_->played_in_frame, Time::FrameCount()) == Time::FrameCount()) return;
  mixer->Play(clip.data_->file, volume);
}

void Audio::Open() {
  if (mixer) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
    mixer = std::make_unique<Mixer>();
    return;
  }
  Log::Warning("Playing without sound: {}", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Close() { mixer.reset(); }

}  // namespace tumblo
