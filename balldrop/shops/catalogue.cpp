/*
 * These helpers read the fetched catalogue, decode what a product gives, fill labels and pictures
 * from it, and log spending and viewing. Nothing is stored here: the catalogue belongs to
 * ShopCtrl, and a product's reward text is decoded anew at each call.
 */
#include "balldrop/shops/catalogue.h"

#include "balldrop/config/tumblo_config.h"
#include "engine/graphics/text.h"
#include "framework/pictures/picture_load_manager.h"
#include "online/analytics/social_sdk.h"
#include "online/purchases/shop_ctrl.h"

namespace tumblo {

std::shared_ptr<const ProduceConfigurations> CatalogueOrFetch() {
  ShopCtrl& shop = ShopCtrl::Instance();
  // Asked again on each call while there is no catalogue. The pointer is read afresh below, so
  // data that is there by then is returned at once.
  if (!shop.GetData()) shop.GetServer();
  return shop.GetData();
}

ProduceReward RewardOf(const ProductData& product) {
  return FromJson<ProduceReward>(product.rewardData).value_or(ProduceReward());
}

void LoadPictureInto(Ref<Image> image, const std::string& url) {
  PictureLoadManager::Instance().AsyncLoadPicture(
      url, {image, [image](const Sprite& picture) { image->SetSprite(picture); }});
}

void SetVipRewardData(const Node& object, const ProductData& subscription) {
  const ProduceReward gift = RewardOf(subscription);
  // All four lines are written whatever the gift holds; no line is hidden for a zero amount.
  object.Child<Text>("ballnumber")->SetNumber(gift.ball);
  object.Child<Text>("tokennumber")->SetText(TumbloConfig::GetTokenFormat(gift.token));
  object.Child<Text>("cashnumber")->SetText(TumbloConfig::KeepTwoNumber(gift.cash));
  object.Child<Text>("toolnumber")->SetNumber(gift.freePropsTimes);
}

void LogSpending(const std::string& occasion, const ProductData& product) {
  SocialSDK::GetInstance().LogSpendCreditsEvent(occasion, product.skuId, product.price);
}

void LogViewing(const std::string& screen, const ProductData& product) {
  SocialSDK::GetInstance().LogViewContentEvent(screen, product.skuId, "USD", product.price);
}

}  // namespace tumblo
