/*
 * Checks that playing works with and without a sound device, that a missing clip costs one log
 * entry however often it is loaded, and that the samples of the game's own sounds stay within
 * sensible levels.
 */
#include "engine/audio/audio.h"

#include "engine/io/files.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ClipsKnowTheirLengthAndPlayWithOrWithoutADevice) {
  const AudioClip clip = AudioClip::Load("Sound/com/WordRight");
  EXPECT_NEAR(clip.Seconds(), 0.64, 0.001);

  const Ref<AudioSource> source = Node::Create("speaker")->Add<AudioSource>();
  for (const char* driver : {"none-such", "dummy"}) {
    // Must be set before Audio::Open, where SDL picks its driver. The first name does not exist
    // and accounts for the one log entry.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::Open();
    for (int more_than_its_voices = 0; more_than_its_voices < 60; ++more_than_its_voices) {
      source->Play(clip);
      Frames(1);
    }
    Audio::Close();
  }
  EXPECT_EQ(log.Count("without sound"), 1);
}

TEST_F(AudioTest, AMissingClipIsLoggedOnce) {
  EXPECT_FALSE(AudioClip::Load("Sound/nothing"));
  Node::Create("speaker")->Add<AudioSource>()->Play(AudioClip::Load("Sound/nothing"));
  EXPECT_EQ(log.ClaimErrors("Sound/nothing"), 1);
}

TEST_F(AudioTest, EverySoundIsAudibleUnclippedAndEndsInSilence) {
  constexpr std::size_t kHeaderBytes = 44;
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::AssetFolder() / "Sound")) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path());
    const std::string wav = *Files::Read(entry.path());
    int peak = 0;
    int last = 0;
    for (std::size_t at = kHeaderBytes; at < wav.size(); at += 2) {
      // Samples are 16 bits, low byte first, and the high byte carries the sign: the bytes 0x18
      // 0xFC give -4 * 256 + 24 = -1000.
      last = std::abs(static_cast<std::int8_t>(wav[at + 1]) * 256 + static_cast<std::uint8_t>(wav[at]));
      peak = std::max(peak, last);
    }
    EXPECT_GT(peak, 1000);
    EXPECT_LT(peak, 30000);
    EXPECT_LT(last, 30);
    ++sounds;
  }
  // Without this, an empty folder would pass unnoticed.
  EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace tumblo
