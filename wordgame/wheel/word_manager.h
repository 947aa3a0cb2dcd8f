// The letter wheel: its tiles, the swipe over them, the shuffle, and the hand that demonstrates a swipe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wordgame/wheel/liner.h"
#include "wordgame/wheel/word.h"
#include "wordgame/wheel/word_value.h"

namespace tumblo {

class WordManager : public Tracked {
 public:
  // The player has let go, after however few letters. The bubble stays until ClearWordValue.
  Callback<const std::string&> StartCheckAnswer;
  // With true when a demonstration starts, and false when it has ended.
  Callback<bool> TIPCall;

  // The slots of a wheel of `count` tiles, clockwise from the top, and the scale of those tiles.
  static std::vector<Vec2> GetWordPosion(int count);
  static float GetWordScale(int count);

  void InitObj(Ref<Node> wheel);
  // From letters joined by "-", in place of the last ones.
  void CreateWord(std::string_view selectWord);
  void GameOver();

  // Whether the player may swipe. Taking that away drops a swipe that is under way.
  void CanSelect(bool can);
  // A swipe that is under way keeps its letters.
  void ClearWordValue(bool showAnimation);
  void ReSortWord();
  // Draws the first three letters of the word, while the player watches.
  void DoWordTip(std::string tipWord);
  bool GetIsTiping() const { return isTiping; }

 private:
  enum class Swiper { Nobody, Player, Hand };

  void OnDownWord(Word& tile);
  void OnEnterWord(Word& tile);
  void OnUpWord();
  void StartSwipe(Word& tile, Swiper swiper);
  void AddToSwipe(Word& tile);
  void EndSwipe();
  void DropSwipe();
  bool isReSorting() const;
  std::vector<Ref<Word>> TilesOf(std::string_view word) const;
  Routine StartTip(std::string tipWord);
  void StopTip();

  Ref<Node> _this;
  Ref<Node> LinerParent;
  Ref<Node> WordTip;
  WordValue wordValue;
  std::vector<Ref<Word>> words;
  // One from each tile of the swipe. The end of the last one is loose.
  std::vector<Ref<Liner>> liners;
  Swiper swiper_ = Swiper::Nobody;
  Ref<RunningRoutine> demonstration_;
  bool canSelect = true;
  bool isTiping = false;
};

}  // namespace tumblo
