// The pop-up that tells what a found word means.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "framework/screens/ui_service.h"
#include "protocol/dictionary.h"

namespace tumblo {

// The dictionary's definitions, numbered, each with its first example.
std::string MeaningText(const std::vector<OneWordnikData>& definitions);

class Meaning : public UIService::UI {
 public:
  // One word, or the two that cross in a cell.
  void SetData(const std::vector<std::string>& words);

 private:
  // Every answer of the dictionary so far, by the word as it was asked.
  static inline std::map<std::string, std::string> GameWordMeaning;

  void OnCreate() override;
  void ClickMoreWordsOne(int flag);
  // From what is known, or else from the dictionary, with the spinner turning until an answer comes.
  void SetMean(const std::string& asked);
  void OnDefinitions(const std::string& asked, const std::string& reply);
  void ShowMean(const std::string& shown, const std::string& meaning);
  void ResetMeaning();
  void AdaptHeight();
  // The spinner goes on across words until an answer comes, or the pop-up is closed.
  void Rotate(bool rotate);
  void Close();

  Ref<Text> wordtitle;
  Ref<Node> MoreWords;
  Ref<Text> word;
  Ref<Text> means;
  std::vector<std::string> moreWordsString;
};

}  // namespace tumblo
