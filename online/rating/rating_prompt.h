// What the two games' rating prompts share: the line above the stars, and the report of the rating.
#pragma once

#include <string_view>

namespace tumblo {

inline constexpr int kRatingStars = 5;

// Below full marks it asks for them; at full marks it sends the player on to the store.
const char* RatingMessage(int stars);

// `product` names the game to the server. Nobody reads the reply, and a lost report is not sent again.
void ReportRating(int stars, std::string_view product);

}  // namespace tumblo
