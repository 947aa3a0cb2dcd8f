// The big-slots screen: a spin for a video or a free prop, a pack of spins for money, and the showing of the prize.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "balldrop/menus/board_screen.h"
#include "balldrop/wallet/wallet_label.h"
#include "engine/graphics/image.h"
#include "protocol/commerce.h"

namespace tumblo {

class TumbloSlotsUI : public BoardScreen<TumbloSlotsUI> {
 public:
  void InitUI(Ref<Node> screen);
  void ShowSlotUI();
  // Offers the prop button to a player who has one, and else the pack.
  void BtnRefshAction();
  // The catalogue's pack of spins.
  static std::optional<ProductData> getData();

  void getFruit(const Sprite& picture);
  // Cash is given in cents.
  void getCase(std::string_view itemType, int number);
  void getEmptyItem();
  // Shows one of the labels under the counters for a moment.
  void EfficeGetSucceed(std::string_view name, std::string_view content);
  // Flies a copy of the prize's picture to the target.
  void DOEfficeText(Vec2 target, float time);

 private:
  void OnFree();
  void OnAdsShowSucceesd(const std::string& placement_id);
  void OnMONEY();
  void OnTOOLS();
  void StartGame(const std::string& occasion);
  void ClickClose();

  void textFresh();
  void ShowPrize(const Sprite& picture, const std::string& text);
  void EfficeUseTools(const char* name, Vec2 from, Vec2 target);
  void DOEffice();

  WalletLabel ballsNumber;
  WalletLabel toolsNumber;
  WalletLabel tokensNumber;
  WalletLabel cashsNumber;
  WalletLabel fruitsNumber;
  Ref<Image> imgSccore;
  Ref<Text> textScore;
  Ref<Node> Tips_Succeed;
  Ref<Node> BtnUserMoney;
  Ref<Node> BtnUserTools;
};

}  // namespace tumblo
