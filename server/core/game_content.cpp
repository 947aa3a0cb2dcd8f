/*
 * Reads the game's content from JSON files and gathers it in one GameContent. Most parts are taken
 * as they are read, but the catalogue is written in a simpler form and converted to the products
 * that the client receives. A missing file or an offer that names no pack throws, so loading ends
 * without a partial result.
 */
#include "server/core/game_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/core/files.h"

namespace tumblo::server {
namespace {

struct PlayersFile {
  RECORD;
  FIELD(StartingWallet, starting_wallet);
  FIELD(Nullable<GameMessage>, broadcast);
  FIELD(int, rating_after_hours);
};

// A product as it is written by hand. On the wire its reward is JSON inside a text.
struct Product {
  RECORD;
  FIELD(std::string, id);
  FIELD(std::string, title);
  FIELD(std::string, content);
  FIELD(double, price);
  FIELD(std::string, unit, "USD");
  FIELD(int, days);  // of a subscription
  FIELD(std::string, icon);
  FIELD(ProduceReward, reward);
  FIELD(std::string, skin);
};

// Each product is written once, in its list; the two offer lists refer to packs by id, so a change
// to a pack reaches its offers as well.
struct CatalogueFile {
  RECORD;
  FIELD(std::vector<Product>, packs);
  FIELD(std::vector<Product>, subscriptions);
  FIELD(std::vector<Product>, spin_packs);
  FIELD(std::vector<Product>, skins);
  // The store only sells what is in the lists above, so these two name packs.
  FIELD(std::vector<std::string>, ball_offers);
  FIELD(std::vector<std::string>, pop_up_offers);
};

ProductData OnTheWire(const Product& product) {
  // A skin's id decides what kind of product this is. When it is set, the product's reward field
  // is left out and the skin alone becomes the reward text.
  const bool is_skin = !product.skin.empty();
  // The number of days settles the type: 30 gives "cycle" with a cycle of 30, and 0 gives "once".
  return {.skuId = product.id,
          .skuType = product.days > 0 ? "cycle" : "once",
          .title = product.title,
          .price = product.price,
          .unit = product.unit,
          .icon = product.icon,
          .rewardData = is_skin ? ToJson(VirtualProduceReward{product.skin}) : ToJson(product.reward),
          .cycle = product.days,
          .source = is_skin ? "game" : "store",
          .descri = product.title,
          .content = product.content};
}

std::vector<ProductData> OnTheWire(const std::vector<Product>& products) {
  std::vector<ProductData> list;
  for (const Product& product : products) list.push_back(OnTheWire(product));
  return list;
}

// The result follows the order of the ids, not that of the packs, and an id listed twice appears
// twice.
std::vector<ProductData> Named(const std::vector<std::string>& ids, const std::vector<Product>& packs) {
  std::vector<ProductData> list;
  for (const std::string& id : ids) {
    const auto pack = std::ranges::find(packs, id, &Product::id);
    // A mistyped id stops the loading here; going on would dereference the end of the list.
    if (pack == packs.end()) throw std::runtime_error(fmt::format("the catalogue offers {}, which is not a pack", id));
    list.push_back(OnTheWire(*pack));
  }
  return list;
}

// Both offer lists are looked up among the packs only, so a subscription, spin pack or skin cannot
// be offered there. The pop-up flag follows from its list and is off when that is empty.
ProduceConfigurations OnTheWire(const CatalogueFile& file) {
  return {.buyOnceSkus = OnTheWire(file.packs),
          .buySubscriptionSkus = OnTheWire(file.subscriptions),
          .buyBallSkus = Named(file.ball_offers, file.packs),
          .popUpsSkus = Named(file.pop_up_offers, file.packs),
          .buySlotsSkus = OnTheWire(file.spin_packs),
          .showPopUpsSkus = !file.pop_up_offers.empty(),
          .virtualSkus = OnTheWire(file.skins)};
}

}  // namespace

GameContent LoadGameContent(const std::string& base_url) {
  // This file fills three separate members below, so it is read once and kept.
  const auto players = ReadContent<PlayersFile>("players", base_url);
  return {.start = ReadContent<BaseData>("start", base_url),
          .starting_wallet = players.starting_wallet,
          .broadcast = players.broadcast,
          .rating_after_hours = players.rating_after_hours,
          .ball_drop = ReadContent<BallDropContent>("ball_drop", base_url),
          .word_game = ReadContent<WordGameContent>("word_game", base_url),
          .word_progress = ReadContent<WordProgressContent>("word_progress", base_url),
          .catalogue = OnTheWire(ReadContent<CatalogueFile>("catalogue", base_url)),
          .redeem = ReadContent<TumbloRedeemData>("redeem", base_url),
          .promotion = ReadContent<DiversionData>("promotion", base_url)};
}

// The placeholder lets the files name pictures without knowing the server's address:
// "{pictures}/cat.png" becomes base_url followed by "/pictures/cat.png".
std::string ReadContentText(const std::string& name, const std::string& base_url) {
  const std::filesystem::path file = AssetsFolder() / "Server" / (name + ".json");
  std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());

  constexpr std::string_view kPlaceholder = "{pictures}";
  const std::string pictures = base_url + "/pictures";
  // The search goes on after the inserted text, so a base_url that held the placeholder itself
  // could not make the loop endless.
  for (std::size_t at = 0; (at = text->find(kPlaceholder, at)) != text->npos; at += pictures.size()) {
    text->replace(at, kPlaceholder.size(), pictures);
  }
  // The text sits inside an optional, so without the move it would be copied.
  return std::move(*text);
}

}  // namespace tumblo::server
