/*
 * Plays named clips on pooled audio sources. The first use of a name loads its clip, each play
 * takes an idle player or makes a new one under the stage, and a delay of the clip's length hides
 * the player and queues it for reuse. Register has to come first, as it reads the stored switches
 * and sets the parent of the players.
 */
#include "framework/sound/sound_manager.h"

#include "engine/io/prefs.h"
#include "framework/config/shared_config.h"
#include "framework/resources/loader_manager.h"
#include "framework/timing/game_util.h"

namespace tumblo {

SoundManager& SoundManager::inst() {
  static auto* const instance = new SoundManager();
  return *instance;
}

void SoundManager::Register(Ref<Node> stage) {
  SharedConfig::SOUND_ENABLE = Prefs::GetInt(SharedConfig::PRE_SOUND_ENABLE_NAME, 1) == 1;
  SharedConfig::VIBRATE_ENABLE = Prefs::GetInt(SharedConfig::PRE_VIBRATE_ENABLE_NAME, 1) == 1;
  stage_ = stage;
  SetMusic(1);
  // The word game's settings show this one, so it says whether sound plays.
  SetSound(SharedConfig::SOUND_ENABLE ? 1 : 0);
}

void SoundManager::PlaySound(std::string_view type, const std::string& name) {
  if (!SharedConfig::SOUND_ENABLE) return;
  // The entry stays even when the load gives no clip, so later plays of that name return early
  // without loading again.
  const auto [entry, is_new] = soundPools.try_emplace(name);
  Sound& sound = entry->second;
  if (is_new) sound.clip = LoaderManager::inst().Load<AudioClip>(fmt::format("Sound/{}/{}", type, name));
  if (!sound.clip) return;

  const Ref<AudioSource> player = TakePlayer(sound, name);
  player->Play(sound.clip);
  // The callback keeps a reference into soundPools. That holds because std::map never moves its
  // entries and none is erased here.
  GameUtil::Delay(sound.clip.Seconds(), {player, [player, &sound] {
                                           player->Object().SetActive(false);
                                           sound.idle.push_back(player);
                                         }});
}

Ref<AudioSource> SoundManager::TakePlayer(Sound& sound, const std::string& name) {
  if (sound.idle.empty()) return Node::Create(name, stage_)->Add<AudioSource>();
  const Ref<AudioSource> player = sound.idle.front();
  sound.idle.pop_front();
  player->Object().SetActive(true);
  return player;
}

}  // namespace tumblo
