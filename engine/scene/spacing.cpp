/*
 * Turns template attributes into margins and alignments, accepting short forms, and returns
 * whether a value was found.
 */
#include "engine/scene/spacing.h"

#include "engine/scene/attributes.h"

namespace tumblo {

bool ReadEdges(const Attributes& attributes, std::string_view name, Edges& out) {
  std::vector<float> given;
  if (!attributes.Read(name, given)) return false;
  const std::size_t count = given.size();
  if (count != 1 && count != 2 && count != 4) attributes.FailOn(name, "takes one, two or four numbers");
  // The modulo repeats short lists: "8 4" has count 2 and gives left 8, top 4, right 8, bottom 4.
  // It relies on FailOn not returning, as a count of zero cannot divide.
  out = {given[0], given[1 % count], given[2 % count], given[3 % count]};
  return true;
}

bool ReadAlignment(const Attributes& attributes, std::string_view name, Vec2& out) {
  static constexpr std::pair<std::string_view, Vec2> kPlaces[] = {
      {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
      {"left", {0, 0.5}},      {"centre", {0.5, 0.5}}, {"right", {1, 0.5}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}}};
  const auto given = attributes.Get<std::string>(name);
  for (const auto& [word, place] : kPlaces) {
    if (word != given) continue;
    out = place;
    return true;
  }
  return attributes.Read(name, out);
}

}  // namespace tumblo
