// The board's themes.
#include <algorithm>

#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

std::vector<std::string> BoughtThemes(Call& call) {
  std::vector<std::string> themes;
  for (const auto& [theme] :
       call.db.Rows<std::string>("SELECT theme FROM themes WHERE uid = ? ORDER BY rowid", call.player.uid)) {
    themes.push_back(theme);
  }
  return themes;
}

// The app repeats this request until it hears a yes, so a theme that is owned already costs nothing.
TumbloBuyThemeData BuyTheme(Call& call, const TumbloBuyThemeBody& body) {
  const BallDropContent& content = call.content.ball_drop;
  const auto theme = std::ranges::find(content.themes, body.theme.Str());
  if (theme == content.themes.end()) throw Refusal("There is no such theme.");
  if (call.db.Run("INSERT OR IGNORE INTO themes VALUES (?, ?)", call.player.uid, *theme) > 0) {
    call.player.Pay(content.theme_prices.at(theme - content.themes.begin()));
  }
  return {.themes = BoughtThemes(call)};
}

void ListThemes(Call& call, BaseData& data) {
  data.themes = BoughtThemes(call);
  data.themeWorthList = call.content.ball_drop.theme_prices;
}

}  // namespace

void AddThemes(Api& api) {
  api.Tables("CREATE TABLE IF NOT EXISTS themes (uid INTEGER, theme TEXT, PRIMARY KEY (uid, theme))");
  api.Post("/account/buyTheme", BuyTheme);
  api.OnStartData(ListThemes);
}

}  // namespace tumblo::server
