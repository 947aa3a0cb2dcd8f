/*
 * Moves values over time along timelines of tracks, each with a start, a duration, an ease and a
 * function that applies its progress. The factory functions put a Tween on one shared list and
 * return a reference for chained settings; AdvanceAll steps those that play, and Advance moves the
 * clock, calls Show to apply the tracks and then runs the callbacks. Kill marks a tween as ended
 * but leaves it on the list until AdvanceAll or DropAll removes it, so a tween can be killed while
 * the list is being walked.
 */
#include "engine/motion/tween.h"

#include <limits>
#include <optional>

#include "engine/core/random.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

constexpr double kTimeTolerance = 1e-4;

std::vector<std::unique_ptr<Tween>> tweens;

// A tween of one value, from whatever it is on the first step.
template <class Target, class Value, class Getter, class Setter>
Tween& Change(Ref<Node> node, Ref<Target> target, Value to, float seconds, Getter get, Setter set) {
  // The start value is read once and then kept, so loops and rewinds return to it even though the
  // target has moved since.
  auto apply = [=, from = std::optional<Value>()](float progress) mutable {
    if (!target) return;
    if (!from) from = std::invoke(get, *target);
    std::invoke(set, *target, progress == 1 ? to : Lerp(*from, to, progress));
  };
  return Tween::Timeline(node, {{.seconds = seconds, .apply = apply}});
}

template <class Value, class Getter, class Setter>
Tween& Change(Ref<Node> node, Value to, float seconds, Getter get, Setter set) {
  return Change(node, node, to, seconds, get, set);
}

}  // namespace

Tween& Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
  return Change(node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween& Tween::MoveX(Ref<Node> node, float to, float seconds) {
  const auto get = [](Node& moved) { return moved.Position().x; };
  return Change(node, to, seconds, get, &Node::SetX);
}

Tween& Tween::MoveY(Ref<Node> node, float to, float seconds) {
  const auto get = [](Node& moved) { return moved.Position().y; };
  return Change(node, to, seconds, get, &Node::SetY);
}

Tween& Tween::MoveOnCanvas(Ref<Node> node, Vec2 to, float seconds) {
  return Change(node, to, seconds, &Node::CanvasPosition, &Node::SetCanvasPosition);
}

Tween& Tween::MoveAnchored(Ref<Node> node, Vec2 to, float seconds, bool whole_units) {
  return Change(node, to, seconds, &Node::AnchoredPosition, [whole_units](Node& moved, Vec2 at) {
    // The rounding touches what is set, not the start or the progress, so its error does not add
    // up from step to step.
    moved.SetAnchoredPosition(whole_units ? Vec2{std::round(at.x), std::round(at.y)} : at);
  });
}

Tween& Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
  return Change(node, to, seconds, &Node::Scale, [](Node& scaled, Vec2 scale) { scaled.SetScale(scale); });
}

Tween& Tween::Rotate(Ref<Node> node, float to_degrees, float seconds) {
  return Change(node, to_degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween& Tween::Resize(Ref<Node> node, Vec2 to, float seconds) {
  return Change(node, to, seconds, &Node::Size, &Node::SetSize);
}

Tween& Tween::Fade(Ref<Node> node, float to, float seconds) {
  return Change(node, to, seconds, &Node::Opacity, &Node::SetOpacity);
}

Tween& Tween::Tint(Ref<Graphic> graphic, Color to, float seconds) {
  return Change(graphic->Object(), graphic, to, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween& Tween::Shake(Ref<Node> node, Vec2 strength, float seconds, int vibrato, float randomness) {
  return Timeline(node, {ShakeTrack(node, strength, seconds, vibrato, randomness)});
}

Tween::Track Tween::ShakeTrack(Ref<Node> node, Vec2 strength, float seconds, int vibrato, float randomness) {
  // A vibrato of 20 over 0.5 seconds gives 10 jolts; with the rest position at both ends that
  // makes 12 stops.
  const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<Vec2> stops{{}};
  // Each jolt swings roughly against the one before.
  for (int i = 0; i < jolts; ++i) {
    const float radians = (45 + Random::Cosmetic().Range(-randomness, randomness) * 0.6f) * kRadiansPerDegree;
    // For 10 jolts this runs 1, -0.9, 0.8 and so on to -0.1, so the shake dies away.
    const float swing = (1 - static_cast<float>(i) / static_cast<float>(jolts)) * (i % 2 == 0 ? 1 : -1);
    stops.push_back(strength * Vec2{std::cos(radians), std::sin(radians)} * swing);
  }
  stops.emplace_back();
  // It adds and takes back its own offset, so code may move the object meanwhile.
  auto apply = [node, stops, applied = Vec2()](float progress) mutable {
    if (!node) return;
    const float place = progress * static_cast<float>(stops.size() - 1);
    // With 12 stops, a progress of 0.5 gives place 5.5, halfway between stops 5 and 6. The limit
    // makes a progress of 1 the end of the last stretch instead of a step past it.
    const std::size_t stop = std::min(static_cast<std::size_t>(place), stops.size() - 2);
    const Vec2 offset = Lerp(stops[stop], stops[stop + 1], place - static_cast<float>(stop));
    node->SetAnchoredPosition(node->AnchoredPosition() + (offset - std::exchange(applied, offset)));
  };
  return {.seconds = seconds, .ease = Ease::Linear, .apply = apply};
}

Tween& Tween::Number(Ref<Node> node, float from, float to, float seconds, Callback<float> apply) {
  return Timeline(node, {{.seconds = seconds, .apply = [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }}});
}

Tween& Tween::Timeline(Ref<Node> node, std::vector<Track> tracks) {
  return *tweens.emplace_back(new Tween(*node, std::move(tracks), false));
}

Tween& Tween::Authored(Ref<Node> node, std::vector<Track> tracks) {
  return *tweens.emplace_back(new Tween(*node, std::move(tracks), true));
}

void Tween::KillAll(Ref<Node> node) {
  if (!node) return;
  // Those that code started lately lie at the end.
  for (auto tween = tweens.rbegin(); node->code_tweens_ > 0 && tween != tweens.rend(); ++tween) {
    // Each Kill lowers code_tweens_, which ends the walk once the node has none left; authored
    // tweens are passed over and not counted.
    if ((*tween)->node_ == node && !(*tween)->authored_) (*tween)->Kill();
  }
}

void Tween::Kill() {
  // The destructor calls this again for a tween already killed, and the node's count must fall
  // just once per tween.
  if (!Life().IsAlive()) return;
  if (Node* node = node_.Get(); node && !authored_) --node->code_tweens_;
  EndLife();
}

Tween::Tween(Ref<Node> node, std::vector<Track> tracks, bool authored)
    : node_(node), tracks_(std::move(tracks)), authored_(authored) {
  // Stable, so tracks that start together keep their written order, on which Show relies for who
  // has the last word.
  std::ranges::stable_sort(tracks_, {}, &Track::start);
  for (const Track& track : tracks_) length_ = std::max(length_, track.start + track.seconds);
  if (!authored_) ++node_->code_tweens_;
}

Tween::~Tween() { Kill(); }

Tween& Tween::SetEase(Ease ease) {
  for (Track& track : tracks_) track.ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  loops_ = count == kForever ? kForever : std::max(count, 1);
  loop_ = loop;
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  on_update_ = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  on_complete_ = std::move(action);
  return *this;
}

Tween& Tween::OnRewind(Action action) {
  on_rewind_ = std::move(action);
  return *this;
}

Tween& Tween::Keep() {
  kept_ = true;
  return *this;
}

void Tween::Restart() {
  Rewind();
  PlayForward();
}

void Tween::Rewind() {
  playing_ = false;
  elapsed_ = 0;
  // Acts as if the whole timeline had been shown, so that Show applies the tracks from the last to
  // the first and the values end as the earliest tracks begin. No callback runs.
  shown_ = length_;
  Show();
}

void Tween::PlayForward() {
  backwards_ = false;
  // A tween of no length has a total of 0 and still has to play to reach its completion.
  playing_ = elapsed_ == 0 || elapsed_ < TotalSeconds();
}

void Tween::PlayBackwards() {
  backwards_ = true;
  playing_ = elapsed_ > 0;
}

float Tween::NormalizedTime() const {
  // Counts on across loops: 3 seconds into a length of 2 is 1.5. During the delay it is 0.
  return length_ > 0 ? static_cast<float>(std::max(elapsed_ - delay_, 0.0) / length_) : 1;
}

double Tween::TotalSeconds() const {
  return loops_ == kForever ? std::numeric_limits<double>::infinity() : delay_ + double{length_} * loops_;
}

void Tween::AdvanceAll(float delta) {
  // One that a callback starts makes its first step in the next frame.
  const std::size_t count = tweens.size();
  // Those that are over gather behind the others, in the same pass.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens[i];
    if (tween.playing_ && !tween.IsOver()) Guard("tween", [&] { tween.Advance(delta); });
    if (tween.IsOver()) continue;
    // The order is kept: from A, B, C with B over and a D started by a callback, the swap gives A,
    // C, B, D, and the erase then takes B.
    if (kept != i) std::swap(tweens[kept], tweens[i]);
    ++kept;
  }
  tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(kept), tweens.begin() + static_cast<std::ptrdiff_t>(count));
}

void Tween::DropAll() { tweens.clear(); }

void Tween::Advance(float delta) {
  // Nothing waits for an endless tween, so it can rest while nobody sees it.
  if (loops_ == kForever && !node_->IsVisible()) return;

  const bool backwards = backwards_;
  const double total = TotalSeconds();
  elapsed_ += backwards ? -delta : delta;
  // The tolerance lets 30 steps of a sixtieth finish half a second on the 30th despite rounding.
  // Backwards, the tween arrives where the delay ends and does not wait through it.
  const bool arrived = backwards ? elapsed_ <= delay_ + kTimeTolerance : elapsed_ >= total - kTimeTolerance;
  if (arrived) {
    elapsed_ = backwards ? 0 : total;
    playing_ = false;
  } else if (elapsed_ < delay_) {
    return;
  }
  Show();
  Guard("tween's update", on_update_);
  if (!arrived || IsOver()) return;
  Guard("tween's completion", backwards ? on_rewind_ : on_complete_);
  // The flag is true again if the callback restarted the tween, which then lives on.
  if (!kept_ && !playing_) Kill();
}

void Tween::Show() {
  float moment = 0;
  if (length_ > 0) {
    const double time = std::max(elapsed_ - delay_, 0.0);
    const bool ended = elapsed_ >= TotalSeconds();
    const auto loop = ended ? loops_ - 1 : static_cast<std::int64_t>(time / length_);
    // With a length of 2, a delay of 1 and 4.5 elapsed, time is 3.5: loop 1, moment 1.5, or 0.5
    // under Yoyo. The end is treated apart, since fmod would turn it into 0; two Yoyo loops end at
    // moment 0.
    moment = ended ? length_ : static_cast<float>(time < length_ ? time : std::fmod(time, length_));
    if (loop_ == Loop::Yoyo && loop % 2 == 1) moment = length_ - moment;
  }

  // Every track between the last moment and this one is applied, in the direction of travel, so that of several
  // tracks of one value the nearest has the last word.
  const float before = std::exchange(shown_, moment);
  const auto apply = [&](Track& track) {
    const float end = track.start + track.seconds;
    // A track that ended since the last step still counts, so a long frame from 0.4 to 0.6 leaves
    // one that ends at 0.5 at its end value.
    if (track.start > std::max(before, moment) || end < std::min(before, moment)) return;
    // The end is tested first, so a track of no length gets 1 and there is no division by zero.
    const float share = moment >= end ? 1 : moment <= track.start ? 0 : (moment - track.start) / track.seconds;
    track.apply(Evaluate(track.ease, share));
  };
  if (moment >= before) {
    std::for_each(tracks_.begin(), tracks_.end(), apply);
  } else {
    std::for_each(tracks_.rbegin(), tracks_.rend(), apply);
  }
}

}  // namespace tumblo
