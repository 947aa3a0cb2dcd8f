// The stand-in for the dictionary service: GET /v4/word.json/<word>/definitions?api_key=...
#include "protocol/dictionary.h"

#include <algorithm>

#include "server/core/api.h"
#include "server/core/secrets.h"
#include "server/features/features.h"
#include "server/words/word_files.h"

namespace tumblo::server {
namespace {

// Both the route's prefix and the part that Define cuts off the path, so the two cannot drift
// apart.
constexpr std::string_view kPrefix = "/v4/word.json/";
constexpr std::string_view kSuffix = "/definitions";

// Finds the word by binary search, so the file's lines must be sorted by headword in plain byte
// order. The file is loaded at the first lookup and kept. An unknown word gives an empty list.
std::vector<OneWordnikData> Definitions(std::string_view word) {
  static const WordFile file("meanings");
  const auto headword = [](std::string_view line) { return line.substr(0, line.find('\t')); };
  const auto line = std::ranges::lower_bound(file.Lines(), word, {}, headword);
  // lower_bound stops at the first headword not below the word, which may be a different one or
  // the end.
  if (line == file.Lines().end() || headword(*line) != word) return {};

  // After the word, each sense is its part of speech, its definition and its example.
  const std::vector<std::string_view> fields = Split(*line, '\t');
  std::vector<OneWordnikData> definitions;
  // Field 0 is the word, so senses start at fields 1, 4, 7 and get the sequence numbers 1, 2, 3. A
  // last sense with fewer than three fields is left out.
  for (std::size_t i = 1; i + 2 < fields.size(); i += 3) {
    OneWordnikData& definition = definitions.emplace_back(OneWordnikData{.partOfSpeech = fields[i],
                                                                         .attributionText = "from WordNet 3.0",
                                                                         .sourceDictionary = "wordnet",
                                                                         .text = fields[i + 1],
                                                                         .sequence = std::to_string(i / 3 + 1),
                                                                         .word = word});
    // An empty example leaves the list of uses empty.
    if (!fields[i + 2].empty()) definition.exampleUses.push_back({.text = fields[i + 2]});
  }
  return definitions;
}

Response Define(Call& call, const Request& request) {
  if (Digest(request.Field("api_key")) != Digest(call.secrets.dictionary_key)) return Response::Status(401);
  // Relies on the path starting with the prefix it was registered under. For
  // "/v4/word.json/cat/definitions" this leaves "cat/definitions", and cutting the suffix leaves
  // "cat". A word without an entry is answered with an empty list, not with 404.
  std::string_view word = std::string_view(request.path).substr(kPrefix.size());
  if (!word.ends_with(kSuffix)) return Response::Status(404);
  word.remove_suffix(kSuffix.size());
  return Response::Raw(ToJson(Definitions(word)));
}

}  // namespace

void AddDictionary(Api& api) { api.Get(std::string(kPrefix), Define); }

}  // namespace tumblo::server
