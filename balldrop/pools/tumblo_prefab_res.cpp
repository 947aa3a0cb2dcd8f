/*
 * Finds the template for a type and a name by walking one ordered table, then looks it up by its
 * own name from this component's node. The first matching row wins, and a nameless row matches
 * every name of its type.
 */
#include "balldrop/pools/tumblo_prefab_res.h"

#include "balldrop/config/tumblo_config.h"

namespace tumblo {
namespace {

using enum TumbloPrefabType;

struct Entry {
  TumbloPrefabType type;
  std::string_view name;  // empty for the kind's stand-in, which comes last
  std::string_view prefab;
};

// A new name belongs above the nameless row of its type; below it, it would never be reached. A
// type without such a row falls through to the end of GetPrefab.
constexpr Entry kPrefabs[] = {
    {Game, TumbloConfig::PEG_PATH_Gold, "PEG_Gold"},
    {Game, TumbloConfig::PEG_PATH_Dollor, "PEG_Dollor"},
    {Game, TumbloConfig::PEG_PATH_Stone, "PEG_Stone"},
    {Game, TumbloConfig::BALL_Normal, "Ball"},
    {Game, {}, "PinBall"},
    {EffectCollision, TumbloConfig::PATH_COLLISION_Gold, "EffectGetGold"},
    {EffectCollision, TumbloConfig::PATH_COLLISION_Cash, "EffectGetCash"},
    {EffectCollision, TumbloConfig::PATH_COLLISION_Ring, "EffectCollisionRing"},
    {EffectCollision, {}, "EffectCreateRing"},
    {EffectBottle, TumbloConfig::PATH_INBOTTLE_BigWin, "EffectBottle_BigWin"},
    {EffectBottle, TumbloConfig::PATH_INBOTTLE_Bling, "EffectBottle_Biling"},
    {EffectBottle, TumbloConfig::PATH_INBOTTLE_CoinBlocks, "EffectBottle_CoinBlocks"},
    {EffectBottle, TumbloConfig::PATH_INBOTTLE_ExtraBalls, "EffectBottle_ExtraBalls"},
    {EffectBottle, TumbloConfig::PATH_INBOTTLE_ZorvelFruit, "EffectBottle_ZorvelFruits"},
    {EffectBottle, TumbloConfig::PATH_INBOTTLE_WillfMidas, "EffectBottle_WillMidas"},
    {EffectBottle, {}, "EffectInSlts"},
    {EffectSlot, TumbloConfig::PATH_SLOT_BigWin, "EffectSlots_BigWin"},
    {EffectSlot, TumbloConfig::PATH_SLOT_CoinBlocks, "EffectSlots_CoinBlocks"},
    {EffectSlot, TumbloConfig::PATH_SLOT_ZorvelFruit, "EffectSlots_ZorvelFruits"},
    {EffectSlot, TumbloConfig::PATH_SLOT_CashBooster, "EffectSlots_CashBooster"},
    {EffectSlot, TumbloConfig::PATH_SLOT_FiveBalls, "EffectSlots_FiveBalls"},
};

}  // namespace

TEMPLATE_COMPONENT(TumbloPrefabRes);

// For EffectBottle with PATH_INBOTTLE_Bling the walk passes the BigWin row and stops at
// EffectBottle_Biling. An unknown bottle name runs on to the nameless row and gives EffectInSlts.
Template TumbloPrefabRes::GetPrefab(TumbloPrefabType type, std::string_view name) const {
  for (const Entry& entry : kPrefabs) {
    if (entry.type == type && (entry.name == name || entry.name.empty())) return Object().FindTemplate(entry.prefab);
  }
  // Serves the slot effects whose name is not in the table, as the other three types have each
  // been caught by their nameless row.
  return Object().FindTemplate("EffectSlots_DropBalls");
}

// A type that is neither game nor money gets the renewal item, so a new product type would show as
// one until it has its own line.
Template TumbloPrefabRes::GetShopProductPrefab(int type) const {
  if (type == TumbloConfig::PRODUCT_TYPE_GAME) return Object().FindTemplate("SHOP_GAME_ProductItem");
  if (type == TumbloConfig::PRODUCT_TYPE_MONEY) return Object().FindTemplate("SHOP_MONEY_ProductItem");
  return Object().FindTemplate("SHOP_VIP_RENEW_Item");
}

}  // namespace tumblo
