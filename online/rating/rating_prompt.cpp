/*
 * Picks the line by comparing the stars with kRatingStars, so four still asks for five, and posts
 * the rating without a callback.
 */
#include "online/rating/rating_prompt.h"

#include "online/http/request.h"
#include "protocol/account.h"

namespace tumblo {

const char* RatingMessage(int stars) {
  return stars < kRatingStars ? "Please give us five stars in\nreview.It means a lot." : "Go Google Store to give star";
}

void ReportRating(int stars, std::string_view product) {
  Request<>("/account/feedback", FeedbackBody{.score = static_cast<double>(stars), .data = product}).Send();
}

}  // namespace tumblo
