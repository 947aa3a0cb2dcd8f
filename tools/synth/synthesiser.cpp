/*
 * Renders notes to a 16-bit mono WAV file held in a string. Mix adds each note onto one shared
 * buffer of doubles, growing it as needed, so notes may overlap and come in any order. Once all
 * are in, SynthesiseWav squeezes the sums into range and wraps them in chunks.
 */
#include "tools/synth/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace tumblo::synth {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;

// An overtone: its pitch and loudness beside the note's, and how much sooner it fades.
struct Partial {
  double ratio;
  double level;
  double decay;
};

std::vector<Partial> PartialsOf(Voice voice) {
  switch (voice) {
    case Voice::Wood:
      return {{1, 0.8, 0}, {4, 0.22, 10}, {9.2, 0.05, 30}};
    case Voice::Bell:
      return {{1, 0.65, 0}, {2, 0.22, 2}, {3.01, 0.1, 4}, {5.4, 0.04, 9}};
    case Voice::Pluck:
      return {{1, 0.6, 0}, {2, 0.28, 3}, {3, 0.14, 6}, {4, 0.07, 10}};
    default:
      return {{1, 1, 0}};
  }
}

// White noise through a resonant band-pass filter.
class Hiss {
 public:
  double Next(double hertz) {
    // Each Hiss starts from the generator's default seed, so a recipe gives the same noise at
    // every run.
    const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
    // The cap, reached near 7019 Hz, keeps the filter from running away; higher pitches are tuned
    // alike.
    const double tuning = std::min(hertz * kRadiansPerHertz, 1.0);
    low_ += tuning * band_;
    band_ += tuning * (white - low_ - 0.7 * band_);
    return band_;
  }

 private:
  std::minstd_rand random_;
  double low_ = 0;
  double band_ = 0;
};

void Mix(const Note& note, std::vector<double>& samples) {
  const auto first = static_cast<std::size_t>(note.at * kSampleRate);
  const auto count = static_cast<std::size_t>(note.length * kSampleRate);
  samples.resize(std::max(samples.size(), first + count));
  const std::vector<Partial> partials = PartialsOf(note.voice);
  Hiss hiss;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(count);
    // The pitch glides by equal ratios: from 220 to 880 Hz it is at 440 halfway. Summing the phase
    // step by step keeps the wave unbroken meanwhile.
    const double hertz = note.hertz * std::pow(note.end_hertz / note.hertz, share);
    phase += hertz * kRadiansPerHertz;
    double wave = 0;
    for (const auto [ratio, level, decay] : partials) {
      // An overtone above half the sample rate would fold back as a false lower tone, so it is
      // left out.
      if (hertz * ratio < kSampleRate / 2) wave += level * std::exp(-decay * share) * std::sin(phase * ratio);
    }
    if (note.voice == Voice::Noise) wave = hiss.Next(hertz);
    // It starts and ends at exactly nothing, so there is no click.
    const double rise = std::min(1.0, share * note.length / std::max(note.attack, 0.001));
    samples[first + i] += wave * note.volume * rise * std::exp(-3 * share) * (1 - share);
  }
}

std::string LittleEndian(std::size_t value, int bytes) {
  std::string text;
  // Low byte first. A negative sample arrives wrapped round, so -2 in two bytes is FE FF.
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
  return text;
}

// RIFF pads chunks to an even length. None is added here, so the body must be even, as 16 format
// bytes and two-byte samples are.
std::string Chunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string SynthesiseWav(const std::vector<Note>& notes) {
  std::vector<double> samples;
  for (const Note& note : notes) Mix(note, samples);

  // Notes that pile up are rounded off rather than cut.
  std::string data;
  for (const double sample : samples) data += LittleEndian(std::lround(std::tanh(sample) * INT16_MAX), 2);

  constexpr int kPcm = 1, kChannels = 1, kBytesPerSample = 2;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kBytesPerSample, 4) + LittleEndian(kBytesPerSample, 2) +
                             LittleEndian(kBytesPerSample * 8, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace tumblo::synth
