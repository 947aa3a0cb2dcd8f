// Sound clips and the component that plays them. Without an audio device everything works, silently.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace tumblo {

// A cheap handle, which may be empty.
class AudioClip {
 public:
  struct Data;

  // "<path>.wav" among the assets. A missing one is empty, and is logged once.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return data_ != nullptr; }
  float Seconds() const;

 private:
  friend class AudioSource;

  std::shared_ptr<Data> data_;
};

class AudioSource : public Component {
 public:
  // Plays it once.
  void Play(const AudioClip& clip, float volume = 1);
};

// The engine's side.
class Audio {
 public:
  static void Open();
  static void Close();
};

}  // namespace tumblo
