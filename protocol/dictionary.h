// The dictionary service's reply, which is a plain array of definitions.
#pragma once

#include "protocol/record.h"

namespace tumblo {

struct WordExample {
  RECORD;
  FIELD(OptionalText, text);
};

struct OneWordnikData {
  RECORD;
  FIELD(OptionalText, id);
  FIELD(OptionalText, partOfSpeech);
  FIELD(OptionalText, attributionText);
  FIELD(OptionalText, sourceDictionary);
  FIELD(OptionalText, text);
  FIELD(OptionalText, sequence);
  FIELD(int, score);
  FIELD(OptionalText, word);
  FIELD(std::vector<WordExample>, exampleUses);
  FIELD(OptionalText, attributionUrl);
  FIELD(OptionalText, wordnikUrl);
};

}  // namespace tumblo
