/*
 * Looks words up in an online dictionary and shows their definitions. SetData takes one word or
 * offers two, SetMean finds the text in a map shared by all instances or sends a request, and
 * OnDefinitions stores the reply and hands it to ShowMean. Replies come later, so the word asked
 * for travels with the request.
 */
#include "wordgame/meaning/meaning.h"

#include "engine/io/web.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/config/game_config.h"
#include "framework/text/letter_case.h"
#include "online/http/http_client.h"

namespace tumblo {
namespace {

constexpr int kChoices = 2;
constexpr float MEAN_WIDTH = 853;
constexpr float OtherHeight = 285;

// Only the address uses the lower-cased word; the map keeps the spelling asked for, so "Cat" and
// "CAT" are separate entries. Encoding keeps a space or slash from breaking the address.
std::string DefinitionsAddress(std::string_view word) {
  const Settings& settings = GameConfig::settings;
  return fmt::format(
      "{}/v4/word.json/{}/definitions?limit=3&includeRelated=false&useCanonical=false&includeTags=false&api_key={}",
      settings.AddressOf(settings.dictionary), Web::PercentEncode(ToLower(word)),
      Web::PercentEncode(settings.dictionary.key));
}

}  // namespace

std::string MeaningText(const std::vector<OneWordnikData>& definitions) {
  std::string text;
  int number = 0;
  for (const OneWordnikData& definition : definitions) {
    // Skipped before the counter moves, so the numbering has no gaps: "a", an empty text and "b"
    // come out as 1.a and 2.b.
    if (definition.text.IsEmpty()) continue;
    text += fmt::format("{}.{}\n", ++number, definition.text);
    if (!definition.exampleUses.empty()) text += fmt::format("Example:{}", definition.exampleUses.front().text);
    text += "\n\n";
  }
  return text;
}

void Meaning::OnCreate() {
  layer = Layer::ChessPopLayer;
  wordtitle = Child<Text>("Top/wordtitle");
  MoreWords = Child("Top/MoreWords");
  word = Child<Text>("meanBg/word");
  means = Child<Text>("meanBg/means");
  OnClick("Top/Close", {this, &Meaning::Close});
  for (int i = 0; i < kChoices; ++i) {
    MoreWords->ChildAt(i)->Get<Button>()->clicked.Add({this, [this, i] { ClickMoreWordsOne(i); }});
  }
}

void Meaning::SetData(const std::vector<std::string>& words) {
  // No words, or more than two, leave the pop-up's content as it was.
  if (words.empty() || words.size() > kChoices) return;
  const bool has_choice = words.size() == kChoices;
  MoreWords->SetActive(has_choice);
  wordtitle->Object().SetActive(!has_choice);
  wordtitle->SetText(words.front());
  // Has to be set before ClickMoreWordsOne, which takes the chosen word from here.
  moreWordsString = words;
  if (!has_choice) return SetMean(words.front());
  for (int i = 0; i < kChoices; ++i) MoreWords->ChildAt(i)->Child<Text>("word")->SetText(words[i]);
  ClickMoreWordsOne(0);
}

void Meaning::ClickMoreWordsOne(int flag) {
  for (int i = 0; i < kChoices; ++i) {
    MoreWords->ChildAt(i)->Child("wordfalse")->SetActive(i != flag);
    MoreWords->ChildAt(i)->Child("wordtrue")->SetActive(i == flag);
  }
  SetMean(moreWordsString.at(flag));
}

void Meaning::SetMean(const std::string& asked) {
  if (const auto known = GameWordMeaning.find(asked); known != GameWordMeaning.end()) {
    return ShowMean(asked, known->second);
  }
  ResetMeaning();
  Rotate(true);
  const auto answered = [this, asked](bool success, const std::string& reply) {
    // A failed request stores nothing, so asking for the word again sends a new one.
    if (success) OnDefinitions(asked, reply);
  };
  HTTPClient::Instance()->WordnikGet(DefinitionsAddress(asked), {this, answered});
}

// Whichever answer comes last is shown, also when the player has moved on to another word: it names its own word.
void Meaning::OnDefinitions(const std::string& asked, const std::string& reply) {
  const auto definitions = FromJson<std::vector<OneWordnikData>>(reply);
  if (!definitions) return;
  // The text may be empty when no definition has any; it still counts as known and is not
  // requested again.
  const std::string& meaning = GameWordMeaning[asked] = MeaningText(*definitions);
  Rotate(false);
  ShowMean(asked, meaning);
}

void Meaning::ShowMean(const std::string& shown, const std::string& meaning) {
  word->SetText(shown);
  means->SetText(meaning);
  AdaptHeight();
  Child("Buttom")->SetActive(true);
}

void Meaning::ResetMeaning() {
  word->SetText("");
  means->SetText("");
  AdaptHeight();
  Child("Buttom")->SetActive(false);
}

void Meaning::Rotate(bool rotate) { Child("Loading")->SetActive(rotate); }

void Meaning::Close() {
  Rotate(false);
  HideScreen<Meaning>();
}

void Meaning::AdaptHeight() {
  // The width comes first, because wrapping decides the height needed. The background adds
  // OtherHeight to it: a text of 400 gives 685.
  means->Object().SetWidth(MEAN_WIDTH);
  const float height = means->NeededHeight();
  means->Object().SetHeight(height);
  Child("meanBg")->SetSize({MEAN_WIDTH, height + OtherHeight});
  const Ref<ScrollView> view = Child<ScrollView>("MeanView");
  // Ends any scrolling still under way, so that the new text starts at its top.
  view->StopMovement();
  view->Content()->SetAnchoredPosition({0, 0});
}

}  // namespace tumblo
