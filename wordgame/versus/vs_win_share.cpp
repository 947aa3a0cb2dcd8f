/*
 * Presents a won match in two views of which one is visible at a time: the card to share and the
 * panel with the scores. SetData fills both and opens the card, and closing it reveals the panel.
 * Sharing captures the card from the screen and passes the picture to Android's share dialog. It
 * can start from either view, and ShareOK remembers whether to go back to the panel afterwards.
 */
#include "wordgame/versus/vs_win_share.h"

#include <array>

#include "engine/graphics/display.h"
#include "engine/graphics/text.h"
#include "framework/pictures/async_image_download.h"
#include "framework/timing/game_util.h"
#include "online/events/log_event_manager.h"
#include "platform/android_bridge.h"
#include "wordgame/versus/vs_ranks.h"

namespace tumblo {
namespace {

constexpr char SHARE_Title[] = "Share Your VS Rank";
constexpr std::array RANK_index{"zero",  "first",   "second", "third", "fourth", "fifth",
                                "sixth", "seventh", "eighth", "ninth", "tenth"};

// The card and the panel each have a look for every one of these.
constexpr std::array<std::string_view, 5> kPlaceLooks{"first", "second", "third", "tenth", "normal"};

// Ranks count from 0: 0, 1 and 2 have their own looks, 3 to 9 share "tenth", and from 10 on it is
// "normal". A negative rank gives an empty name, which matches no look, so all of them stay
// hidden.
std::string_view LookFor(int rank) {
  if (rank < 0) return "";
  return rank < 3 ? kPlaceLooks[rank] : rank < 10 ? "tenth" : "normal";
}

// Where it lies in the window, whatever size that has.
Rect PixelsOf(const Node& node) {
  const Rect bounds = node.CanvasBounds();
  // The two corners are converted separately, and their difference is the size in pixels.
  const Vec2 corner = Display::CanvasToPixels(bounds.min);
  return {corner, Display::CanvasToPixels(bounds.Max()) - corner};
}

}  // namespace

void VSWinShare::OnCreate() {
  layer = Layer::ChessPopLayer;
  vsWin = Child("WIN");
  vsResultScores.InitPrefab(vsWin->Child("scoreshows"));
  vsWin->OnClick("okwin", [] {
    LogEventManager::Instance().UIActionEvent(LogEventType::UIVSWinShare_Click_Rank);
    HideScreen<VSWinShare>();
  });
  vsWin->OnClick("ranks", [] {
    LogEventManager::Instance().UIActionEvent(LogEventType::UIVSWinShare_Click_Rank);
    VSRanks::Open();
  });
  vsWin->OnClick("share", {this, &VSWinShare::DoShare});

  vsShare = Child("SHARE");
  vsShare->OnClick("gragbg/doshare", {this, &VSWinShare::ClickShare});
  vsShare->OnClick("gragbg/closeshare",
                   {this, [this] {
                      LogEventManager::Instance().UIActionEvent(LogEventType::VSWinShare_Click_CloseShare);
                      ShowCard(false);
                    }});
}

void VSWinShare::SetData(const AgainstUserInfo& meInfo, const AgainstUserInfo& vsInfo) {
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowVSWinShare);
  FillPanel(meInfo, vsInfo);
  FillCard(meInfo);
  ShowCard(true);
}

void VSWinShare::FillPanel(const AgainstUserInfo& me, const AgainstUserInfo& vs) {
  for (const std::string_view look : kPlaceLooks) {
    const Ref<Node> place = vsWin->Child(fmt::format("{}winimg", look));
    place->SetActive(look == LookFor(me.rank));
    // A look without a head picture is simply passed over.
    if (const Ref<Node> head = place->Search(fmt::format("{}head", look))) {
      AsyncImageDownload::Instance().SetAsyncHeadImage(me.avatar, head->Get<Image>());
    }
  }
  vsResultScores.SetData(me, vs);
}

void VSWinShare::FillCard(const AgainstUserInfo& me) {
  // The screen can be filled again for a later match, so the sharing state and the buttons start
  // afresh.
  isShareing = false;
  ShowCardButtons(true);
  for (const std::string_view look : kPlaceLooks) vsShare->Child(look)->SetActive(look == LookFor(me.rank));
  // This look means a rank of 3 to 9, so the index into RANK_index runs from 4, "fourth", to 10,
  // "tenth", and stays inside the array.
  if (LookFor(me.rank) == "tenth") {
    vsShare->Child<Text>("tenthtip")
        ->SetText(fmt::format("Congratulations on your <color=#00B3F3><size=70>{0}</size></color>\nplace, keep it up",
                              RANK_index[me.rank + 1]));
    vsShare->Child<Text>("tenthno")->SetText(fmt::format("NO.{}", me.rank + 1));
  }
  AsyncImageDownload::Instance().SetAsyncHeadImage(me.avatar, vsShare->Child<Image>("headimg"));
}

void VSWinShare::ShowCard(bool card) {
  vsShare->SetActive(card);
  vsWin->SetActive(!card);
}

void VSWinShare::ShowCardButtons(bool shown) {
  for (const char* button : {"closeshare", "doshare"}) vsShare->Child(button)->SetActive(shown);
}

// The capture reads the screen, so the card has to be visible even when the tap came from the
// panel. ShareOK then brings the panel back; a share from the card's own button leaves the card
// open.
void VSWinShare::DoShare() {
  ShowCard(true);
  ShareOK = {this, [this] { ShowCard(false); }};
  ClickShare();
}

void VSWinShare::ClickShare() {
  LogEventManager::Instance().UIActionEvent(LogEventType::VSWinShare_Click_Share);
  // Further taps are logged but ignored until OnCaptured clears the flag.
  if (std::exchange(isShareing, true)) return;
  // The buttons lie on the card and would otherwise be in the picture.
  ShowCardButtons(false);
  GameUtil::DoCameraCapture(PixelsOf(*vsShare->Child("gragbg")), {this, &VSWinShare::OnCaptured});
}

void VSWinShare::OnCaptured(const std::string& /*png*/) {
  isShareing = false;
  ShowCardButtons(true);
  // Taken out as it is called, so that a later share from the card does not close it.
  std::exchange(ShareOK, {})();
  AndroidBridge::Instance().Share({.chooser_title = SHARE_Title,
                                   .text = "Can you beat my score?",
                                   .file = PlayZone::ScreenShotPath,
                                   .type = "image/png"});
}

}  // namespace tumblo
