// Tweens: changes over time, which end with the object that they change.
//
//   Tween::Move(label, {0, 150}, 1).SetEase(Ease::OutExpo).OnComplete({this, &Effect::AutoRemove});
//
// A tween plays at once, also on a hidden object, from the value that it finds on its first step. It is gone when
// it completes unless it is kept. Hold it as a Ref<Tween>.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/geometry.h"
#include "engine/motion/ease.h"

namespace tumblo {

class Graphic;
class Node;

enum class Loop { Restart, Yoyo };

class Tween : public Tracked {
 public:
  static constexpr int kForever = -1;

  ~Tween() override;

  // One changing value, within the tween's time.
  struct Track {
    float start = 0;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    std::function<void(float progress)> apply;
  };

  // Positions are local, as in Node::SetPosition, unless the name says otherwise.
  static Tween& Move(Ref<Node> node, Vec2 to, float seconds);
  static Tween& MoveX(Ref<Node> node, float to, float seconds);
  static Tween& MoveY(Ref<Node> node, float to, float seconds);
  static Tween& MoveOnCanvas(Ref<Node> node, Vec2 to, float seconds);
  static Tween& MoveAnchored(Ref<Node> node, Vec2 to, float seconds, bool whole_units = false);
  static Tween& Scale(Ref<Node> node, Vec2 to, float seconds);
  static Tween& Scale(Ref<Node> node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
  static Tween& Rotate(Ref<Node> node, float to_degrees, float seconds);
  static Tween& Resize(Ref<Node> node, Vec2 to, float seconds);
  // The opacity of the object and all below it.
  static Tween& Fade(Ref<Node> node, float to, float seconds);
  static Tween& Tint(Ref<Graphic> graphic, Color to, float seconds);
  // Jolts about its position `vibrato` times a second, ever more weakly, and comes to rest where it began.
  static Tween& Shake(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
  static Tween& Number(Ref<Node> node, float from, float to, float seconds, Callback<float> apply);
  static Tween& Timeline(Ref<Node> node, std::vector<Track> tracks);

  // Ends the tweens that code started on the object, where they stand and without their callbacks.
  static void KillAll(Ref<Node> node);

  Tween& SetEase(Ease ease);  // OutQuad unless set
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  Tween& OnUpdate(Action action);
  Tween& OnComplete(Action action);
  // When it has played backwards to its start.
  Tween& OnRewind(Action action);
  // Stays after it completes, to be played again.
  Tween& Keep();

  // Shows the start at once and plays forwards.
  void Restart();
  // Shows the start and stops there.
  void Rewind();
  void PlayForward();
  void PlayBackwards();
  void Pause() { playing_ = false; }
  void Kill();

  bool IsPlaying() const { return playing_; }
  // 0 at the start and 1 at the end of the first loop.
  float NormalizedTime() const;

 private:
  friend class Animation;
  friend class Engine;

  Tween(Ref<Node> node, std::vector<Track> tracks, bool authored);

  // One of a template's animations, which code does not kill.
  static Tween& Authored(Ref<Node> node, std::vector<Track> tracks);

  static Track ShakeTrack(Ref<Node> node, Vec2 strength, float seconds, int vibrato, float randomness);
  static void AdvanceAll(float delta);
  static void DropAll();

  bool IsOver() const { return !Life().IsAlive() || !node_; }
  double TotalSeconds() const;
  void Advance(float delta);
  void Show();

  Ref<Node> node_;
  std::vector<Track> tracks_;
  Action on_update_;
  Action on_complete_;
  Action on_rewind_;
  float length_ = 0;  // of one loop
  float delay_ = 0;
  double elapsed_ = 0;  // the delay included
  float shown_ = 0;     // the moment within a loop that was shown last
  int loops_ = 1;
  Loop loop_ = Loop::Restart;
  bool playing_ = true;
  bool backwards_ = false;
  bool kept_ = false;
  bool authored_ = false;
};

}  // namespace tumblo
