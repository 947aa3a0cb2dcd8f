// tumblo-bench-bare: the yardstick. The least program that shows a board with SDL2 and Box2D alone.
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bench/meter.h"

namespace tumblo::bench {
namespace {

// Places and sizes are written in pixels and turned into metres for Box2D: the ball's radius of 13
// becomes about 0.27.
constexpr float kPixelsPerMetre = 48;
constexpr float kPegRadius = 8;
constexpr float kBallRadius = 13;
constexpr float kDropHeight = 280;
constexpr int kSprites = 60;
constexpr int kLabels = 20;

template <class T>
T* Need(T* made) {
  // Passes the pointer through, so that calls can be nested. SDL_GetError serves for SDL_image and
  // SDL_ttf too, which report through SDL's own error.
  if (made) return made;
  std::fprintf(stderr, "tumblo-bench-bare: %s\n", SDL_GetError());
  std::exit(EXIT_FAILURE);
}

std::string Asset(const char* path) {
  // Goes up from the program's real path to the folder above its own: build/bin/bench looks in
  // build/assets, whatever the working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / path;
}

b2Vec2 Metres(float x, float y) { return {x / kPixelsPerMetre, y / kPixelsPerMetre}; }

class Board {
 public:
  Board() {
    for (int i = 0; i < 49; ++i) {
      const int row = i / 7;
      // Seven rows of seven, odd rows shifted by half the spacing of 68. Peg 8 is in row 1, column
      // 1: x = 50 + 68 + 34 = 152, y = 360 + 62 = 422.
      pegs_.push_back(AddDisc(b2_staticBody, Metres(50 + i % 7 * 68 + row % 2 * 34, 360 + row * 62), kPegRadius));
    }
    for (int i = 0; i < kBalls; ++i) {
      balls_.push_back(AddDisc(b2_dynamicBody, Metres(0, 0), kBallRadius));
      Drop(*balls_.back());
    }
    TTF_Font* font = Need(TTF_OpenFont(Asset("Fonts/Quicksand-Bold.ttf").c_str(), 22));
    for (int i = 0; i < kLabels; ++i) {
      SDL_Surface* text =
          Need(TTF_RenderUTF8_Blended(font, std::to_string(1000 + 37 * i).c_str(), {255, 255, 255, 255}));
      labels_.push_back(Need(SDL_CreateTextureFromSurface(renderer_, text)));
      SDL_FreeSurface(text);
    }
    TTF_CloseFont(font);
  }

  void Step() {
    world_.Step(1.f / 60, 8, 3);
    for (b2Body* ball : balls_) {
      // A ball past the lower edge goes back to the top, so the number of balls in play stays the
      // same from frame to frame.
      if (ball->GetPosition().y * kPixelsPerMetre > kHeight) Drop(*ball);
    }
  }

  void Draw() {
    SDL_PumpEvents();
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
    for (const b2Body* peg : pegs_) DrawDisc(peg_, *peg, kPegRadius);
    for (const b2Body* ball : balls_) DrawDisc(ball_, *ball, kBallRadius);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect place{10 + i % 12 * 44, 10 + i / 12 * 44, 40, 40};
      SDL_RenderCopy(renderer_, sprite_, nullptr, &place);
    }
    for (int i = 0; i < kLabels; ++i) {
      SDL_Rect place{10 + i % 5 * 105, 820 + i / 5 * 32};
      SDL_QueryTexture(labels_[i], nullptr, nullptr, &place.w, &place.h);
      SDL_RenderCopy(renderer_, labels_[i], nullptr, &place);
    }
    SDL_RenderPresent(renderer_);
    FinishDrawing();
  }

 private:
  SDL_Texture* Load(const char* path) { return Need(IMG_LoadTexture(renderer_, Asset(path).c_str())); }

  b2Body* AddDisc(b2BodyType type, b2Vec2 centre, float radius) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = centre;
    // Box2D stops simulating bodies that have come to rest; with sleep off, such balls go on
    // costing time in each step.
    definition.allowSleep = false;
    b2CircleShape circle;
    circle.m_radius = radius / kPixelsPerMetre;
    b2Body* body = world_.CreateBody(&definition);
    body->CreateFixture(&circle, 1)->SetRestitution(0.5f);
    return body;
  }

  void Drop(b2Body& ball) {
    // Spreads the balls over x from 41 to 500 in the same order on each run: the first three start
    // at 41, 70 and 99, and the 17th wraps round to 45.
    ball.SetTransform(Metres(41 + drops_++ * 29 % 460, kDropHeight), 0);
    ball.SetLinearVelocity({0, 0});
  }

  void DrawDisc(SDL_Texture* picture, const b2Body& body, float radius) {
    const b2Vec2 centre = kPixelsPerMetre * body.GetPosition();
    const SDL_FRect place{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    SDL_RenderCopyExF(renderer_, picture, nullptr, &place, body.GetAngle() * 180 / b2_pi, nullptr, SDL_FLIP_NONE);
  }

  // Members are made in the order written here: the renderer has to come before the textures, and
  // the world before the constructor's body adds discs to it.
  SDL_Renderer* renderer_ = Need(SDL_CreateRenderer(Need(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0)), -1, 0));
  SDL_Texture* backdrop_ = Load("Pictures/words/backdrop.png");
  SDL_Texture* peg_ = Load("Pictures/ui/disc.png");
  SDL_Texture* ball_ = Load("Pictures/server/skins/red.png");
  SDL_Texture* sprite_ = Load("Pictures/icons/token.png");
  std::vector<SDL_Texture*> labels_;
  b2World world_{{0, 9.81f}};
  std::vector<b2Body*> pegs_;
  std::vector<b2Body*> balls_;
  int drops_ = 0;
};

}  // namespace
}  // namespace tumblo::bench

int main() {
  using namespace tumblo::bench;
  // SDL reads this hint as a texture is made, so it has to be set before the Board exists; the two
  // Init calls have to come before it as well.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Init(SDL_INIT_VIDEO);
  TTF_Init();
  Board board;
  board.Draw();
  Report("bare_first_frame", ProcessMillis());
  Report("bare_frame_logic", MillisPerFrame(ThreadMillis, kLogicFrames, [&] { board.Step(); }));
  Report("bare_frame_drawn", MillisPerFrame(ProcessMillis, kDrawnFrames, [&] { board.Step(), board.Draw(); }));
  // Read last, so that the peak takes in both timed runs.
  Report("bare_peak_memory", PeakMebibytes());
}
