/*
 * Builds a tween from the entries of an authored animation and plays it on a trigger or from code.
 * Configure reads the entries in written order through one TrackReader, which carries the end
 * value of an entry over to the next of the same kind and target, and hands the tracks to a kept,
 * paused Tween. The tween belongs to the tween list; the component holds a Ref to it and kills it
 * when destroyed.
 */
#include "engine/motion/animation.h"

#include <any>
#include <map>

#include "engine/graphics/graphic.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

using Apply = std::function<void(float)>;

// Turns the entries of an <Animation> into what they do, remembering where each value was left.
class TrackReader {
 public:
  Apply Read(const Attributes& entry, Ref<Node> node) {
    const std::string_view kind = entry.Element();
    if (kind == "move") return Change(entry, node, node->AnchoredPosition(), &Node::SetAnchoredPosition);
    if (kind == "scale") return Change(entry, node, node->Scale(), [](Node& it, Vec2 scale) { it.SetScale(scale); });
    if (kind == "rotate") return Change(entry, node, node->Rotation(), &Node::SetRotation);
    if (kind == "fade") return Change(entry, node, node->Opacity(), &Node::SetOpacity);
    if (kind == "size") return Change(entry, node, node->Size(), &Node::SetSize);
    // Changes nothing, but its seconds still count towards the length of the timeline.
    if (kind == "hold") return [](float) {};
    if (kind != "tint") entry.Fail("is no track of an animation");
    const Ref<Graphic> graphic = node->Get<Graphic>();
    if (!graphic) entry.Fail("needs an object that draws");
    return Change(entry, graphic, graphic->GetColor(), &Graphic::SetColor);
  }

 private:
  template <class Target, class Value, class Setter>
  Apply Change(const Attributes& entry, Ref<Target> target, Value authored, Setter set) {
    // The order of the entries counts here, not their start times. With an authored rotation of
    // 10, a first entry by 5 runs from 10 to 15 and a second by 5 from 15 to 20; an entry with
    // neither "to" nor "by" returns to 10. The kind in the key fixes the value's type, so the
    // any_cast matches.
    std::any& left_at = left_at_[{target.Get(), entry.Element()}];
    const Value from = entry.Get("from", left_at.has_value() ? std::any_cast<Value>(left_at) : authored);
    Value to = entry.Get("to", authored);
    if constexpr (!std::same_as<Value, Color>) {
      if (entry.Has("by")) to = from + entry.Get<Value>("by");
    }
    left_at = to;
    return [=](float progress) {
      // At 1 the exact end value is set, free of the rounding of Lerp.
      if (target) std::invoke(set, *target, progress == 1 ? to : Lerp(from, to, progress));
    };
  }

  std::map<std::pair<const Tracked*, std::string_view>, std::any> left_at_;
};

}  // namespace

TEMPLATE_COMPONENT(Animation);

void Animation::Configure(const Attributes& attributes) {
  TrackReader reader;
  std::vector<Tween::Track> tracks;
  for (const Attributes& entry : attributes.Entries()) {
    const Ref<Node> target = entry.Has("target") ? Object().Search(entry.Get<std::string>("target")) : Object();
    if (!target) entry.FailOn("target", "is not below the animated object");
    if (!entry.Has("seconds")) entry.Fail("needs its seconds");
    const auto seconds = entry.Get<float>("seconds");

    Tween::Track track = entry.Element() == "shake"
                             ? Tween::ShakeTrack(target, entry.Get<Vec2>("strength", {20, 20}), seconds,
                                                 entry.Get("vibrato", 20), entry.Get("randomness", 45.f))
                             : Tween::Track{.seconds = seconds, .apply = reader.Read(entry, target)};
    entry.Read("at", track.start);
    if (entry.Has("ease")) {
      const std::optional<Ease> ease = ParseEase(entry.Get<std::string>("ease"));
      if (!ease) entry.FailOn("ease", "is no ease");
      track.ease = *ease;
    }
    tracks.push_back(std::move(track));
  }

  attributes.Read("play", trigger_, {{"code", Trigger::Code}, {"start", Trigger::Start}, {"show", Trigger::Show}});
  Loop loop = Loop::Restart;
  attributes.Read("loop", loop, {{"restart", Loop::Restart}, {"yoyo", Loop::Yoyo}});
  const int loops = attributes.Get<std::string>("loops") == "forever" ? Tween::kForever : attributes.Get("loops", 1);

  // Authored keeps KillAll from ending it, and Keep lets it be played again after it has
  // completed.
  tween_ = Tween::Authored(Object(), std::move(tracks))
               .SetDelay(attributes.Get<float>("delay"))
               .SetLoops(loops, loop)
               .OnComplete({this, [this] { completed.Emit(); }})
               .OnRewind({this, [this] { rewound.Emit(); }})
               .Keep();
  // Nothing moves until the trigger or code plays it.
  tween_->Pause();
}

void Animation::OnEnable() {
  if (trigger_ == Trigger::Show) Restart();
}

void Animation::OnStart() {
  if (trigger_ == Trigger::Start) Restart();
}

void Animation::OnDestroy() {
  // The Ref is still empty if Configure did not get as far as making the tween.
  if (tween_) tween_->Kill();
}

}  // namespace tumblo
