// The modal tip dialog: a message with OK, or a question with yes and cancel.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"
#include "protocol/game_message.h"

namespace tumblo {

class TumbloTipCtrl : public Singleton<TumbloTipCtrl> {
 public:
  static constexpr int kFontSize = 60;

  // A tip ends whatever a screen under it was waiting for; such a screen listens here to free its buttons.
  Signal<> interrupted;

  // Each scene has its own copy of the dialog.
  void InitUI(Ref<Node> root);

  void SetTipNoAction(std::string_view msg, std::string_view title = "Tip", int fontSize = kFontSize);
  void SetTipWithAction(std::string_view msg, std::string_view title, Callback<bool> call);
  // Waits its turn while another tip is showing.
  void SetServerTipMessage(const GameMessage& message);

 private:
  enum class Buttons { Ok, YesCancel };

  void Show(std::string_view msg, std::string_view title, int font_size, Buttons buttons);
  void ClickYes();
  void ClickCancel();
  void ClickOK();
  void Close();

  Ref<Node> _this;
  Ref<Text> commonTitle;
  Ref<Text> content;
  Ref<Node> yesBtnObj;
  Ref<Node> cancelBtnObj;
  Ref<Node> okBtnObj;
  Callback<bool> DoCall;
  bool showing = false;
  std::deque<GameMessage> noShowMessages;
  std::optional<GameMessage> server_message_;  // the one on show
};

}  // namespace tumblo
