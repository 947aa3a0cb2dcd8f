/*
 * Raises a number in a text step by step and then shows the gain beneath it. Counters come from a
 * pool, and each registers Step as a loop until Finish removes it, writes the exact target and
 * runs the callback. DoTextAni builds on this for rewards: when the count ends, it settles the
 * counted amount against the one the player store holds by then.
 */
#include "wordgame/rewards/add_text_number.h"

#include <cmath>
#include <deque>

#include "engine/core/clock.h"
#include "framework/core/saturate.h"
#include "framework/timing/game_util.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/currency_add.h"

namespace tumblo {
namespace {

class AddTextNumber : public Tracked {
 public:
  // One that has finished, or else a new one.
  static AddTextNumber& Take() {
    // A deque, because growing at its end does not move the counters already there, and their
    // loops hold pointers to them.
    static auto* const pool = new std::deque<AddTextNumber>();
    const auto idle = std::ranges::find(*pool, false, &AddTextNumber::counting_);
    return idle == pool->end() ? pool->emplace_back() : *idle;
  }

  void DoStartAnimation(Ref<Text> text, int from, int to, GameCurrencyType currency, float times, Action callback) {
    aniText = text;
    toNumber = to;
    gameCurrency = currency == GameCurrencyType::Gold ? currency : GameCurrencyType::Cash;
    call = std::move(callback);
    nowNumber = from;
    // Subtracted in 64 bits, since the distance between two ints may not fit in one.
    spanNumber = Saturate(std::int64_t{to} - from);
    // With a step of 0.02 seconds, a gain of 100 over one second adds 2 a step. The lower bound of
    // one step avoids a division by zero when the time is 0.
    onceAdd = spanNumber / std::max<double>(times / Time::kFixedStep, 1);
    counting_ = true;
    GameUtil::registLoop({this, &AddTextNumber::Step});
  }

 private:
  void Step() {
    nowNumber += onceAdd;
    // Also ends when the text is gone, so the callback still runs and the counter returns to the
    // pool.
    if (!aniText || spanNumber <= 0 || nowNumber >= toNumber) return Finish();
    const double shown = gameCurrency == GameCurrencyType::Gold ? std::round(nowNumber) : nowNumber;
    aniText->SetText(AmountText(gameCurrency, static_cast<int>(shown)));
  }

  void Finish() {
    GameUtil::removeLoop({this, &AddTextNumber::Step});
    if (aniText) {
      aniText->SetText(AmountText(gameCurrency, toNumber));
      CurrencyAdd::Take()->Init(aniText->Object(), gameCurrency, spanNumber);
    }
    std::exchange(call, {})();
    // Freed after the callback, so that a count started from within it takes another counter
    // instead of overwriting this one.
    counting_ = false;
  }

  Ref<Text> aniText;
  int toNumber = 0;
  int spanNumber = 0;
  // In single precision, a small step would never move a large amount.
  double nowNumber = 0;
  double onceAdd = 0;
  GameCurrencyType gameCurrency = GameCurrencyType::Gold;
  Action call;
  bool counting_ = false;
};

}  // namespace

void DoTextAddNumber(Ref<Text> text, int startNumber, int toNumber, GameCurrencyType currency, float seconds,
                     Action callback) {
  AddTextNumber::Take().DoStartAnimation(text, startNumber, toNumber, currency, seconds, std::move(callback));
}

void DoTextAni(Ref<Text> text, int oldNumber, int aniOverNumber, GameCurrencyType type, Action call,
               bool more_follows) {
  const auto settle = [=] {
    PlayerInfoManager& player = PlayerInfoManager::Instance();
    // Counting from 100 to 150, a held 100 means that no new amount has come, and 150 is stored. A
    // held 180 is newer, so it stays and is put in the text.
    if (const int held = player.GetGameCurrency(type); held <= oldNumber) {
      player.SetGameCurrency(type, aniOverNumber);
    } else if (text && !more_follows) {
      text->SetText(AmountText(type, held));
    }
    call();
  };
  DoTextAddNumber(text, oldNumber, aniOverNumber, type, 1, {kNoOwner, settle});
}

}  // namespace tumblo
