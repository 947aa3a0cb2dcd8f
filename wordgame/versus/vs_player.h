// A player's card in the hall and before a match (the define "player-card" of WordGame/versus_look.xml).
#pragma once

#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "framework/pictures/async_image_download.h"
#include "protocol/versus.h"

namespace tumblo {

class VSPlayer {
 public:
  void InitPrefab(Ref<Node> card) { _this = card; }

  void SetData(const AgainstUserInfo& player) {
    AsyncImageDownload::Instance().SetAsyncHeadImage(player.avatar, _this->Child<Image>("head"));
    _this->Child<Text>("name")->SetText(player.name);
    _this->Child<Text>("level")->SetNumber(player.rank);
    _this->Child<Text>("score")->SetNumber(player.score);
  }

 private:
  Ref<Node> _this;
};

}  // namespace tumblo
