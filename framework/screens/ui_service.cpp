#include "framework/screens/ui_service.h"

#include <utility>

#include "framework/core/looper.h"

namespace tumblo {
namespace {

// Gives the screens their frames and the changes of focus.
class ScreenDriver : public Component {
  void OnUpdate() override { UIService::Instance().Update(); }
  void OnFocus(bool focused) override { UIService::Instance().OnApplicationFocus(focused); }
};

}  // namespace

TEMPLATE_COMPONENT(ScreenDriver);

void UIService::InitUI(Ref<Node> ui, LayerManager::Layer layer) {
  if (layer == LayerManager::Layer::none) Looper::LogError("请设置{} layer属性", ui->Name());
  LayerManager::SetLayer(ui, layer);
  ui->SetParent(LayerManager::Instance().GetLayerParent(layer));
  ui->SetHeight(static_cast<float>(GameConfig::GameEndHeight));
  ui->SetScale(1);
  ui->SetPosition({0, 0});
}

void UIService::Update() {
  EachShowing([](Screen& screen) { screen.OnUpdate(); });
}

void UIService::OnApplicationFocus(bool focus) {
  EachShowing([focus](Screen& screen) { screen.OnApplicationFocus(focus); });
}

template <class Step>
void UIService::EachShowing(Step step) {
  // A walk that a screen starts from inside this one finds the list taken, and makes its own.
  std::vector<Ref<Screen>> screens = std::exchange(walked_, {});
  Value(screens);
  for (const Ref<Screen>& screen : screens) {
    if (screen && screen->IsShowing()) Guard("screen", [&] { step(*screen); });
  }
  walked_ = std::move(screens);
}

}  // namespace tumblo
