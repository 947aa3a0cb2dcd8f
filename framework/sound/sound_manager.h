// Plays sound effects, each on a player of its own that the next sound of that name reuses.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "framework/config/game_config.h"

namespace tumblo {

class SoundManager : public Tracked {
 public:
  static SoundManager& inst();

  // Reads the player's switches. The players will be children of `stage`.
  void Register(Ref<Node> stage);
  // Plays "Sound/<type>/<name>" once, if sound is on. A name stands for the clip that it was first played with.
  void PlaySound(std::string_view type, const std::string& name);

  static void SetMusic(int value) { GameConfig::MusicVolumn = value; }
  static void SetSound(int value) { GameConfig::SoundVolumn = value; }

 private:
  struct Sound {
    AudioClip clip;
    std::deque<Ref<AudioSource>> idle;
  };

  Ref<AudioSource> TakePlayer(Sound& sound, const std::string& name);

  std::map<std::string, Sound> soundPools;
  Ref<Node> stage_;
};

}  // namespace tumblo
