// The board's side of the hints, and its tigers.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/io/prefs.h"
#include "framework/timing/game_util.h"
#include "wordgame/board/map_manager.h"

namespace tumblo {
namespace {

constexpr Vec2 kPointerOffset{62, -41};
constexpr float kTigerCountDelay = 0.1f;
constexpr float kTigerFlightSeconds = 1;

template <class T>
T PickOne(const std::vector<T>& choices) {
  return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

void ShowInFront(Ref<Node> object) {
  object->MoveToFront();
  object->SetActive(true);
}

}  // namespace

void MapManager::SetLetterTip() {
  if (!EmptyBlocks.empty()) Reveal(*GetNoTigerBlock());
}

void MapManager::SetWordTip() {
  std::vector<const Answer*> missing;
  for (const Answer& answer : AllMapValue) {
    if (!answer.placed) missing.push_back(&answer);
  }
  if (missing.empty()) return ShowMapError(level_);
  // A reveal may end the level, and the answer with it.
  const std::vector<Ref<Block>> cells = PickOne(missing)->blocks;
  for (const int board = ended_boards_; const Ref<Block>& block : cells) {
    if (ended_boards_ != board) return;
    Reveal(*block);
  }
}

void MapManager::Reveal(Block& block) {
  const int board = ended_boards_;
  block.Sparkle();
  SetOneLetterTip(block);
  // The last cell may belong to no word.
  if (ended_boards_ == board) CheckWin();
}

// A tiger's cell only when there is no other.
Ref<Block> MapManager::GetNoTigerBlock() const {
  std::vector<Ref<Block>> plain = EmptyBlocks;
  std::erase_if(plain, [](Ref<Block> block) { return block->IsTiger(); });
  return PickOne(plain.empty() ? EmptyBlocks : plain);
}

Ref<Block> MapManager::RandomEmptyBlock() const { return PickOne(EmptyBlocks); }

void MapManager::StartDirectTip() {
  SetBlockClickTipStatues(Block::Click::DirectTip);
  if (Prefs::GetInt(kGuideKey) == 0) DoFirstTip();
}

void MapManager::DoFirstTip() {
  if (EmptyBlocks.empty()) return;
  TipTip->SetPosition(RandomEmptyBlock()->GetThisLocalPosion() + kPointerOffset);
  ShowInFront(TipTip);
  Prefs::SetInt(kGuideKey, 1);
}

void MapManager::StopDirectTip() {
  TipTip->SetActive(false);
  SetBlockClickTipStatues(Block::Click::Nothing);
}

void MapManager::SetBlockClickTipStatues(Block::Click status) {
  for (const Ref<Block>& block : EmptyBlocks) block->SetClickStatues(status);
}

void MapManager::SelectDirectTip(Block& selectBlock) {
  StopDirectTip();
  DirectTipOver();
  // A tiger cannot simply be bought: it takes a whole word, or the last cell.
  if (selectBlock.IsTiger() && EmptyBlocks.size() > 1 && !CheckLetterTipToWord(selectBlock, false)) {
    selectBlock.SetTigerState(false);
    SetTiger(selectBlock);
  }
  Reveal(selectBlock);
}

// Moves the cell's tiger along the first missing word through it. A cell of no such word sends it to any cell that
// is still to be filled, and that may be this one again.
void MapManager::SetTiger(const Block& selectBlock) {
  const auto answer = std::ranges::find_if(
      AllMapValue, [&](const Answer& candidate) { return !candidate.placed && candidate.Holds(selectBlock); });
  if (answer == AllMapValue.end()) return RandomEmptyBlock()->SetTigerState(true);
  std::vector<Ref<Block>> unfilled = answer->blocks;
  std::erase_if(unfilled, [](Ref<Block> block) { return !block->IsEmpty(); });
  if (unfilled.size() > 1) std::erase_if(unfilled, [&](Ref<Block> block) { return block.Get() == &selectBlock; });
  if (!unfilled.empty()) unfilled.front()->SetTigerState(true);
}

void MapManager::DoBombTip() { ShowInFront(bombObj); }

void MapManager::CheckBOMBOver() {
  bombObj->SetActive(false);
  for (int i = 0; i < PlayZone::SERVER_Config.bomblettertips && !IS_Win(); ++i) SetLetterTip();
}

void MapManager::OnFillTigerBlock(Block& tigerBlock) {
  GameUtil::StopDelay(tiger_flight_);
  TigerAnimation(false);
  GameUtil::Delay(kTigerCountDelay, FillTiger);
  tiger_flight_ = StartRoutine(this, FlyTiger(tigerBlock.GetThisLocalPosion()));
}

Routine MapManager::FlyTiger(Vec2 start) {
  Tween::KillAll(aniTiger);
  aniTiger->SetPosition(start);
  ShowInFront(aniTiger);
  Tween::MoveOnCanvas(aniTiger, top_TigerFly_End->CanvasPosition(), kTigerFlightSeconds);
  co_await Seconds(kTigerFlightSeconds);
  if (CanSetTiger && !EmptyBlocks.empty()) {
    const Ref<Block> next = RandomEmptyBlock();
    Tween::KillAll(aniTiger);
    Tween::Move(aniTiger, next->GetThisLocalPosion(), kTigerFlightSeconds);
    co_await Seconds(kTigerFlightSeconds);
    // The bomb may have filled that cell meanwhile, and a tiger on a filled cell could never be collected.
    if (next->IsEmpty()) {
      next->SetTigerState(true);
    } else if (!EmptyBlocks.empty()) {
      RandomEmptyBlock()->SetTigerState(true);
    }
  }
  aniTiger->SetActive(false);
  TigerAnimation(true);
}

// Nothing that is under way may reach into a level that has ended.
void MapManager::StopEffects() {
  GameUtil::StopDelay(tiger_flight_);
  bombObj->Get<Animation>()->Pause();
  for (const Ref<Node>& effect : {TipTip, bombObj, aniTiger}) effect->SetActive(false);
}

}  // namespace tumblo
