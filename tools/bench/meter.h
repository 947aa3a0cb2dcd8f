// What the two benchmark programs measure with. Times are processor time, which other programs hardly disturb.
#pragma once

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace tumblo::bench {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr int kBalls = 20;
inline constexpr int kLogicFrames = 3000;
inline constexpr int kDrawnFrames = 300;

inline double Millis(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

inline double ThreadMillis() { return Millis(CLOCK_THREAD_CPUTIME_ID); }
// Since the program was started, and with the threads that a software OpenGL draws on.
inline double ProcessMillis() { return Millis(CLOCK_PROCESS_CPUTIME_ID); }

inline double MillisPerFrame(double (*clock)(), int frames, const auto& frame) {
  const double start = clock();
  for (int i = 0; i < frames; ++i) frame();
  return (clock() - start) / frames;
}

inline double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

// With no display to wait for, the driver would put off its work or drop it. Reading a pixel makes it finish.
inline void FinishDrawing() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// One line for scripts/bench.
inline void Report(const char* name, double value) { std::printf("%s %.4f\n", name, value); }

}  // namespace tumblo::bench
