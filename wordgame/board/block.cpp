/*
 * Shows one cell of the board on a pooled node, with its letter, tiger, red state and tap
 * behaviour. OnCreate looks up the node's parts, which the other methods rely on, and Init then
 * clears what an earlier use left behind. Taps and collected tigers are reported through
 * callbacks.
 */
#include "wordgame/board/block.h"

#include <algorithm>

#include "engine/motion/animation.h"
#include "engine/ui/button.h"
#include "framework/resources/pool_manager.h"

namespace tumblo {
namespace {

constexpr float EXIT_MOVEY = 500;
constexpr float kExitSeconds = 0.3f;

}  // namespace

Ref<Block> Block::Take() {
  PoolManager::Instance().Define<Block>(ItemStyle::Block);
  return PoolManager::Instance().GetPrefab<Block>(ItemStyle::Block, "block");
}

void Block::OnCreate(Ref<Node> instance) {
  Red = instance->Child("Red");
  Tiger = instance->Child("Tiger");
  characterText = instance->Child<Text>("Character");
  ink_ = characterText->GetColor();
  // Reads CLICK_STATUES at the moment of the tap, so a later change of status needs no new
  // handler.
  instance->Get<Button>()->clicked.Add({this, [this] { thisClick(*this, CLICK_STATUES); }});
}

void Block::Init(Ref<Node> parent, Vec2 position, const LevelGrid::Cell& cell) {
  mPrefab->SetParent(parent);
  mPrefab->Get<Animation>()->Rewind();
  mPrefab->Child("Sparkle")->SetActive(false);
  // Must be set before KillAnimation, which moves the node to this position.
  defultPos = position;
  KillAnimation();
  letter_ = cell.letter;
  // A tiger cell still counts as empty, since its letter is not shown yet.
  filled_ = cell.value != LevelGrid::kEmptyCell && cell.value != LevelGrid::kTigerCell;
  characterText->SetText(filled_ ? std::string(1, cell.value) : "");
  BlockInWords.clear();
  SetRedState(false);
  SetTigerState(cell.value == LevelGrid::kTigerCell);
  SetClickStatues(Click::Nothing);
}

void Block::Remove() { PoolManager::Instance().RecoveryPrefab(ItemStyle::Block, this); }

void Block::SetCharacter() {
  filled_ = true;
  characterText->SetText(std::string(1, letter_));
  if (CLICK_STATUES == Click::DirectTip) SetClickStatues(Click::Nothing);
  if (!IsTiger()) return;
  // The tiger is hidden before the callback, so listeners see it gone and a second call does not
  // collect it again.
  SetTigerState(false);
  tigerFill(*this);
}

void Block::SetRedState(bool show) {
  Red->SetActive(show);
  characterText->SetColor(show ? kWhite : ink_);
}

void Block::SetTigerState(bool show) { Tiger->SetActive(show); }

void Block::SetClickStatues(Click status) {
  CLICK_STATUES = status;
  mPrefab->Get<Button>()->SetEnabled(status != Click::Nothing);
  mPrefab->Child("Target")->SetActive(status == Click::DirectTip);
}

// Makes the block tappable for meanings, replacing any other status. A repeated word is stored
// once.
void Block::AddBlockInWords(const std::string& word) {
  SetClickStatues(Click::Meanings);
  if (std::ranges::count(BlockInWords, word) == 0) BlockInWords.push_back(word);
}

void Block::Sparkle() { mPrefab->Child("Sparkle")->SetActive(true); }

void Block::KillAnimation() {
  for (const Ref<Node>& part : {mPrefab, Red, Ref(characterText->Object())}) {
    // Tweens are stopped first, or a running one could overwrite the scale and position set here.
    Tween::KillAll(part);
    part->SetScale(1);
  }
  mPrefab->SetPosition(defultPos);
}

void Block::DoExitGame() {
  // Starts the fall from the resting place: a block at y = 120 ends at 120 - 500 = -380.
  KillAnimation();
  mPrefab->Get<Animation>()->Restart();
  Tween::MoveY(mPrefab, defultPos.y - EXIT_MOVEY, kExitSeconds).SetEase(Ease::InQuad);
}

}  // namespace tumblo
