/*
 * Turns the coverage of a shape's pixels into signed distances to the contour where coverage
 * crosses one half, and reads them back at points between pixels. The constructor seeds edge
 * points, spreads them over the grid and stores the distances as 16-bit fixed point, so At has to
 * divide by the same scale.
 */
#include "engine/graphics/distance_field.h"

#include <algorithm>

namespace tumblo {
namespace {

// 500 pixels times 64 is 32000, which just fits the 16 bits of a stored distance; raising either
// number can overflow it.
constexpr float kStepsPerPixel = 64;
constexpr float kFar = 500;

struct Edge {
  // A pixel without an edge offers this point to its neighbours too. It is over 700 pixels from
  // every pixel, further than kFar, so offer turns it down.
  Vec2 point{-kFar, -kFar};
  float squared_distance = kFar * kFar;
};

}  // namespace

// Finds where the edge runs between neighbouring pixels, then hands each pixel's nearest such point on to its
// neighbours, in one sweep down and one up.
DistanceField::DistanceField(PixelSize size, const std::vector<float>& coverage)
    : size_(size), distances_(coverage.size()) {
  const auto [width, height] = size;
  std::vector<Edge> nearest(coverage.size());
  const auto offer = [&, width = width](int x, int y, Vec2 point) {
    const Vec2 way = point - Vec2(x, y);
    Edge& known = nearest[y * width + x];
    if (Dot(way, way) < known.squared_distance) known = {point, Dot(way, way)};
  };

  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const float* here = &coverage[y * width + x];
      const auto differs = [&](int step) { return (here[step] >= 0.5f) != (*here >= 0.5f); };
      if (!differs(-1) && !differs(1) && !differs(-width) && !differs(width)) continue;
      const Vec2 inward(here[1] - here[-1], here[width] - here[-width]);
      const float slope = inward.Length();
      // The step is 0.5 minus the coverage, in pixels along the slope: at 0.75 the edge is put a
      // quarter pixel outwards. Without a slope there is no direction to divide out, and the
      // pixel's centre is taken.
      offer(x, y, Vec2(x, y) + (slope > 0 ? inward * ((0.5f - *here) / slope) : Vec2()));
    }
  }
  for (const int step : {1, -1}) {
    // Each sweep starts one row in, because it reads the row behind it.
    for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
      for (int x = 0; x < width; ++x) {
        for (const int from : {std::max(x - 1, 0), x, std::min(x + 1, width - 1)}) {
          offer(x, y, nearest[(y - step) * width + from].point);
        }
        if (x > 0) offer(x, y, nearest[y * width + x - 1].point);
      }
      for (int x = width - 2; x >= 0; --x) offer(x, y, nearest[y * width + x + 1].point);
    }
  }
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    const float distance = std::sqrt(nearest[i].squared_distance) * kStepsPerPixel;
    distances_[i] = static_cast<std::int16_t>(coverage[i] >= 0.5f ? -distance : distance);
  }
}

float DistanceField::At(Vec2 point) const {
  point -= {0.5, 0.5};
  // Samples sit at pixel centres, and blending needs one more to the right and below, hence the
  // size minus one.
  const bool within =
      point.x >= 0 && point.y >= 0 && point.x < float(size_.width - 1) && point.y < float(size_.height - 1);
  if (!within) return kFar;
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  const Vec2 share = point - Vec2(x, y);
  const std::int16_t* above = &distances_[y * size_.width + x];
  const std::int16_t* below = above + size_.width;
  return Lerp(Lerp(above[0], above[1], share.x), Lerp(below[0], below[1], share.x), share.y) / kStepsPerPixel;
}

}  // namespace tumblo
