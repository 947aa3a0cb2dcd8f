/*
 * Keeps a board of peg positions filled and changes pegs from one type to another. CreatePrefab
 * and Remove are the two steps beneath all of this: one takes a position off the empty list and
 * records its peg, the other does the reverse, so the two records stay in agreement. Stone
 * positions are drawn ahead into STONES_Pos and take effect when PegCreate next fills them.
 * InitConfig has to run first, for it collects the anchors and lists every position as empty.
 */
#include "balldrop/board/pegs_controller.h"

#include <algorithm>

#include "balldrop/effects/effect_controller.h"
#include "balldrop/pools/tumblo_pool.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"

namespace tumblo {
namespace {

using enum Peg_Type;

constexpr int PEGS_COLUMN = 7;
// These add up to 49. The layout moves on one anchor for each seat, so there must be at least that
// many children.
constexpr int ROW_COUNTS[PEGS_COLUMN] = {6, 7, 8, 7, 8, 5, 8};
constexpr int PEGS_X_SPACING = 132;
constexpr int FRAME_CREATE_COUNT = 10;
// The ends of the rows, where a stone could trap a ball against the wall.
constexpr int canNotBeStonesPos[] = {0, 5, 6, 12, 13, 20, 21, 27, 28, 35, 36, 40, 41, 48};

Peg_Type RandomCreateGoldOrCash() {
  return Random::Range(0, TumbloConfig::PEG_RANDOM_Total_Percent) < TumbloConfig::PEG_RANDOM_Gold_Percent ? Gold
                                                                                                          : Dollor;
}

void MoveWalls(const Node& pair, int y) {
  for (const Ref<Node>& wall : pair.Children()) wall->SetY(static_cast<float>(y));
}

}  // namespace

TEMPLATE_COMPONENT(PegsController);

void PegsController::InitConfig(int topLength, int bottmLength) {
  pegParents = Object().Children();
  PEGCounts = Object().ChildCount();
  // 49 * 3 / 10 is 14 in whole numbers.
  EMPTY_TO_THIS_CREATE = PEGCounts * 3 / 10;
  for (int position = 0; position < PEGCounts; ++position) {
    emptyPoss.push_back(position);
    if (std::ranges::count(canNotBeStonesPos, position) == 0) canBeStonesPos.push_back(position);
  }
  const int notch = GameConfig::IPHONE_ISBangsScreen ? GameConfig::IPHONE_AdaptationBangs_DownHeight : 0;
  AdaptiveScreenHeight(topLength + notch, bottmLength);
  // Must precede the creation of pegs, which looks up the stone positions.
  GetStonesPegsPos();
  StartRoutine(this, AsyncCreateAllPegs(FRAME_CREATE_COUNT));
}

void PegsController::AdaptiveScreenHeight(int top, int bottom) {
  // Seven rows have six gaps. A canvas 1920 high with margins of 620 and 550 leaves 750, so the
  // gap is 125, the first row lies at 375 - 35 = 340 and the last at -410, measured from the
  // centre.
  const int gap = (static_cast<int>(Scene::Canvas().Size().y) - bottom - top) / (PEGS_COLUMN - 1);
  const int first_y = gap * (PEGS_COLUMN - 1) / 2 + (bottom - top) / 2;
  auto anchor = pegParents.begin();
  for (int row = 0; row < PEGS_COLUMN; ++row) {
    for (int k = 0; k < ROW_COUNTS[row]; ++k) {
      // Centres each row: six pegs run from -330 to 330 and seven from -396 to 396, so such
      // neighbours are shifted by half a spacing.
      const int x = PEGS_X_SPACING * k - PEGS_X_SPACING * (ROW_COUNTS[row] - 1) / 2;
      (*anchor++)->SetPosition({static_cast<float>(x), static_cast<float>(first_y - gap * row)});
    }
  }
  // The upper walls sit ten below the middle between the first two rows, and the lower ones ten
  // below the sixth row.
  MoveWalls(*Object().Parent()->Child("UP_Walls"), first_y - gap + gap / 2 - 10);
  MoveWalls(*Object().Parent()->Child("BOTTOM_Walls"), first_y - gap * 5 - 10);
}

void PegsController::GetStonesPegsPos() {
  STONES_Pos.clear();
  // Drawing from a copy and erasing each pick prevents duplicates and keeps the full list for the
  // next draw. If stoneCount exceeds the candidates, all of them become stones.
  std::vector<int> candidates = canBeStonesPos;
  while (std::ssize(STONES_Pos) < TumbloConfig::TumbloServerConfig->stoneCount && !candidates.empty()) {
    const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    STONES_Pos.push_back(*drawn);
    candidates.erase(drawn);
  }
}

Routine PegsController::AsyncCreateAllPegs(int positions_a_frame) {
  for (int position = 0; position < PEGCounts; ++position) {
    // Waits before positions 0, 10, 20 and so on when the batch is ten. A batch of PEGCounts waits
    // once and then fills the board in one frame.
    if (position % positions_a_frame == 0) co_await EndOfFrame();
    // A dropped ball or a reward may have filled the position between frames.
    if (std::ranges::count(emptyPoss, position) > 0) PegCreate(position, false);
  }
}

void PegsController::RefillOldestGaps(int count) {
  // PegCreate takes the position off the list, so the front is a new one each time. A count of
  // zero or less does nothing.
  for (; count > 0 && !emptyPoss.empty(); --count) PegCreate(emptyPoss.front(), true);
}

void PegsController::PegCreate(int pegIndex, bool showCreateRing) {
  const bool stony = std::ranges::count(STONES_Pos, pegIndex) > 0;
  // While IS_UNSTOPPABLE is set, a stone position gets gold instead.
  const Peg_Type type = !stony ? RandomCreateGoldOrCash() : TumbloConfig::IS_UNSTOPPABLE ? Gold : Stone;
  CreatePrefab(type, pegIndex);
  if (showCreateRing && type != Stone) EffectController::Instance().GetCreatePegRing(pegParents[pegIndex]);
}

void PegsController::CreatePrefab(Peg_Type pegType, int pegIndex) {
  const int type = static_cast<int>(pegType);
  const Ref<Node> object = TumbloPool::Instance().GetObjectFromPool(
      TumbloConfig::PegTypeEqualPoolType(type), TumbloConfig::GetPegResourcePath(type), pegParents[pegIndex]);
  const Ref<Peg> peg = object->Get<Peg>();
  peg->InitPeg(pegType, pegIndex);
  peg->broken = {this, &PegsController::OnPegDestroy};
  std::erase(emptyPoss, pegIndex);
  pegsInShowing[pegType].push_back(peg);
}

void PegsController::Remove(Peg& peg) {
  std::erase(pegsInShowing[peg.GetPegType()], Ref<Peg>(peg));
  peg.RecycleSelf();
  emptyPoss.push_back(peg.GetPegIndex());
}

void PegsController::RemoveAll(Peg_Type type) {
  while (!Pegs(type).empty()) Remove(*Pegs(type).front());
}

int PegsController::FillGapsWithCash(int count) {
  for (; count > 0 && !emptyPoss.empty(); --count) CreatePrefab(Dollor, emptyPoss.front());
  return count;
}

int PegsController::ConverType(Peg_Type oldType, Peg_Type newType, int count) {
  for (; count > 0 && !Pegs(oldType).empty(); --count) ConverOnePeg(*Pegs(oldType).front(), newType);
  return count;
}

void PegsController::ConverOnePeg(Peg& oldPeg, Peg_Type newType) {
  Remove(oldPeg);
  // Remove has just put the old peg's position at the back, so the new peg stands in the same
  // place.
  CreatePrefab(newType, emptyPoss.back());
}

void PegsController::OnPegDestroy(Peg& peg) {
  Remove(peg);
  CheckEmptyPercent();
}

void PegsController::CheckEmptyPercent() {
  // With 15 gaps and 14 allowed, one is refilled; with 14 or fewer the count is not positive and
  // nothing happens.
  RefillOldestGaps(static_cast<int>(emptyPoss.size()) - EMPTY_TO_THIS_CREATE);
}

void PegsController::RandomRangeCreate() { RefillOldestGaps(Random::Range(3, 5)); }

void PegsController::AddCoinPegs(int addNumber) {
  // What the gaps can't take goes on to the stones. For ten pegs with six gaps and three stones,
  // four go on to the stones and one is left for gold.
  const int left = ConverType(Stone, Dollor, FillGapsWithCash(addNumber));
  if (left <= 0) return;
  // A remainder means that no stone is left on the board, so new positions are drawn for later
  // refills.
  GetStonesPegsPos();
  ConverType(Gold, Dollor, left);
}

void PegsController::StoneConverToGold() {
  ConverType(Stone, Gold, PEGCounts);
  GetStonesPegsPos();
}

void PegsController::PegsAddConverToCashs() {
  ConverType(Stone, Dollor, PEGCounts);
  ConverType(Gold, Dollor, PEGCounts);
  FillGapsWithCash(PEGCounts);
  GetStonesPegsPos();
}

void PegsController::FulFill() {
  // Cleared so that the refill below can't create stones; the new draw at the end serves only
  // later gaps.
  STONES_Pos.clear();
  RemoveAll(Stone);
  RefillOldestGaps(PEGCounts);
  GetStonesPegsPos();
}

void PegsController::BigBomb() {
  GetStonesPegsPos();
  for (const Peg_Type type : {Stone, Gold, Dollor}) {
    // Paying doesn't call broken, so the list isn't changed during the loop and no refill starts
    // between the payments.
    for (const Ref<Peg>& peg : Pegs(type)) peg->BigBomb();
    RemoveAll(type);
  }
  After(2, {this, [this] { StartRoutine(this, AsyncCreateAllPegs(PEGCounts)); }});
}

void PegsController::ReplaceSkin() {
  for (const auto& [type, pegs] : pegsInShowing) {
    for (const Ref<Peg>& peg : pegs) peg->ReplaceSkin();
  }
}

}  // namespace tumblo
