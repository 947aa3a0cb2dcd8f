// tumblo-bench: measures the real app, one way in each run. scripts/bench runs them all and sets them against the bare
// program.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "balldrop/board/tumblo_controller.h"
#include "engine/graphics/text.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/list_view.h"
#include "tools/bench/allocations.h"
#include "tools/bench/meter.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace tumblo::bench {
namespace {

constexpr int kIdleFrames = 600;
constexpr int kOpeningFrames = 60;

void EnterBoard(Driver& driver) {
  driver.Until("WelOKUIObj/ok", 600);
  driver.Wait(0.5);
  driver.Tap("WelOKUIObj/ok");
  driver.Wait(1);
}

// Drops a ball for each that has landed.
class Rain {
 public:
  Rain() { dropper_->SlotsDropTwentyAtOnce(); }

  void TopUp() {
    if (balls_->ChildCount() < kBalls) dropper_->InitDropBall(float(drops_++ * 61 % 960 - 480), 0, true);
  }

 private:
  Ref<TumbloBallCtrl> dropper_ = TumbloController::Instance->Parts().tumbloBallCtrl;
  Ref<Node> balls_ = Scene::Child("DropParent");
  int drops_ = 0;
};

// What the settings store holds, and what its files take on disk once all that has changed is written: the journal
// beside the snapshot grows until it is folded into a new one, so the files take more than the store holds.
void ReportStore(const char* prefix) {
  Prefs::Save();
  std::uintmax_t bytes = 0;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(Files::DataFolder())) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("prefs.")) bytes += entry.file_size();
  }
  Report(fmt::format("{}store_kib", prefix).c_str(), double(Prefs::Written().Dump().size()) / 1024);
  Report(fmt::format("{}store_files_kib", prefix).c_str(), double(bytes) / 1024);
  Report(fmt::format("{}kept_keys", prefix).c_str(), double(Prefs::KeysStartingWith("kept.").size()));
}

// Frames without drawing.
void MeasureLogic(Application& app, Driver& driver) {
  EnterBoard(driver);
  Rain rain;
  Report("frame_logic", MillisPerFrame(ThreadMillis, kLogicFrames, [&] { rain.TopUp(), app.Frame(); }));
  ReportStore("logic_");
}

// TUMBLO_OUTAGE_MINUTES shortens the hour, for a quick look.
double OutageSeconds() {
  const char* minutes = std::getenv("TUMBLO_OUTAGE_MINUTES");
  return (minutes ? std::stod(minutes) : 60) * 60;
}

// Frames without drawing, as above, after an hour of play on simulated time in which the server has refused every
// ball-drop report, and while it still does: the device keeps them all until it is answered.
void MeasureOutage(Application& app, Driver& driver) {
  EnterBoard(driver);
  app.Server().SetHook([](const server::Request& request, const server::Serve& serve) {
    return request.path == "/reward/report" ? server::Response::Status(503) : serve();
  });
  Rain rain;
  const auto play = [&] { rain.TopUp(), app.Frame(); };
  Report("outage_frame_on_average",
         MillisPerFrame(ThreadMillis, int(std::lround(OutageSeconds() / Time::kFixedStep)), play));
  Report("frame_logic_outage", MillisPerFrame(ThreadMillis, kLogicFrames, play));
  ReportStore("outage_");
  Report("outage_peak_memory", PeakMebibytes());
}

// In a window, as the game runs but for its pauses between frames.
void MeasureDrawn(Application& app, Driver& driver) {
  app.Frame();
  FinishDrawing();
  Report("first_frame", ProcessMillis());

  EnterBoard(driver);
  int allocating_frames = 0;
  Report("frame_drawn_idle", MillisPerFrame(ProcessMillis, kIdleFrames, [&] {
           const long before = Allocations();
           app.Frame();
           FinishDrawing();
           allocating_frames += Allocations() != before;
         }));
  Report("idle_frames_of_600_that_allocate", allocating_frames);

  Rain rain;
  int draw_calls = 0;
  Report("frame_drawn", MillisPerFrame(ProcessMillis, kDrawnFrames, [&] {
           rain.TopUp();
           app.Frame();
           FinishDrawing();
           draw_calls = std::max(draw_calls, Display::DrawCalls());
         }));
  Report("draw_calls", draw_calls);
  Report("peak_memory", PeakMebibytes());
}

double LongestFrame(Application& app, int frames) {
  double longest = 0;
  for (int i = 0; i < frames; ++i) longest = std::max(longest, MillisPerFrame(ThreadMillis, 1, [&] { app.Frame(); }));
  return longest;
}

// The longest frame on the way from the launcher to the game.
double Load(Application& app) {
  double longest = 0;
  for (app.Frame(); Scene::Search("processShow");) longest = std::max(longest, LongestFrame(app, 1));
  return std::max(longest, LongestFrame(app, kOpeningFrames));
}

// Taps them in turn, and returns the longest frame that follows a tap.
double Visit(Application& app, Driver& driver, std::initializer_list<const char*> buttons) {
  double longest = 0;
  for (const char* button : buttons) {
    driver.Until(button);
    const Vec2 centre = FindVisible(button)->CanvasBounds().Centre();
    Input::PressPointer(centre);
    app.Frame();
    Input::ReleasePointer(centre);
    const double millis = LongestFrame(app, kOpeningFrames);
    Log::Info("{}: {:.2f} ms", button, millis);
    longest = std::max(longest, millis);
  }
  return longest;
}

void MeasureBallDropScreens(Application& app, Driver& driver) {
  Report("balldrop_scene_opening", Load(app));
  EnterBoard(driver);
  double longest = 0;
  for (const char* entry : {"Vip", "Slots", "Shop", "BallSkin", "ThemeSkin", "Fruits", "Setting", "mgames"}) {
    const std::string button = fmt::format("MoreUIObj/{}", entry);
    if (!FindVisible(button)) driver.Tap("settingBtn");
    driver.Wait(0.6);
    longest = std::max(longest, Visit(app, driver, {button.c_str()}));
    driver.Tap(FindVisible("Top/back") ? "Top/back" : "Top/Back");
    driver.Wait(0.6);
  }
  Report("balldrop_screen_opening", longest);
}

void MeasureWordScreens(Application& app, Driver& driver) {
  Report("words_scene_opening", Load(app));
  const double check_in = Visit(app, driver, {"CheckIn/Red", "Collect"});
  driver.Wait(3);
  const double others =
      Visit(app, driver,
            {"taskOn", "profileOn", "homeOn", "Home/rank", "Rank/Close", "Home/cash", "DimandCash/Close", "opensetting",
             "Setting/close", "levelOn", "Theme/back", "Home/GoGame"});
  driver.Until("MainGame");
  Report("words_screen_opening", std::max(check_in, others));
}

// A list in motion over the resting board.
void MeasureLists(Application& app, Driver& driver) {
  EnterBoard(driver);
  const Template layout = Template::Parse(
      R"(<template><list size="600 1000" order="100"><templates><text name="row" size="600 100"/></templates></list></template>)",
      "the benchmark's list");
  for (const int rows : {20, 10'000}) {
    const Ref<Node> root = layout.Instantiate();
    const Ref<ListView> list = root->Get<ListView>();
    list->Init("row", {list, [](Node& row, int index) { row.Get<Text>()->SetNumber(index); }});
    list->SetCount(rows);
    int frame = 0;
    Input::PressPointer({});
    const double millis = MillisPerFrame(ThreadMillis, kLogicFrames, [&] {
      Input::MovePointer({0, float(std::abs(++frame % 100 - 50)) * 9});
      app.Frame();
    });
    Input::ReleasePointer({});
    Report(fmt::format("list_of_{}", rows).c_str(), millis);
    root->DestroyNow();
  }
}

struct Measure {
  void (*run)(Application&, Driver&);
  GameKind game = GameKind::BallDrop;
  bool in_window = false;
};

const std::map<std::string_view, Measure> kMeasures = {{"logic", {MeasureLogic}},
                                                       {"outage", {MeasureOutage}},
                                                       {"drawn", {.run = MeasureDrawn, .in_window = true}},
                                                       {"balldrop-screens", {MeasureBallDropScreens}},
                                                       {"word-screens", {MeasureWordScreens, GameKind::Words}},
                                                       {"lists", {MeasureLists}}};

}  // namespace
}  // namespace tumblo::bench

int main(int count, char** arguments) try {
  using namespace tumblo;
  if (count != 3 || !bench::kMeasures.contains(arguments[1])) {
    throw std::runtime_error("usage: tumblo-bench logic|outage|drawn|balldrop-screens|word-screens|lists EMPTY_FOLDER");
  }
  const bench::Measure& measure = bench::kMeasures.at(arguments[1]);
  Application app({.game = measure.game,
                   .data_dir = arguments[2],
                   .window = PixelSize{bench::kWidth, bench::kHeight},
                   .simulated = !measure.in_window});
  Driver driver(app);
  measure.run(app, driver);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "tumblo-bench: {}\n", failure.what());
  return EXIT_FAILURE;
}
