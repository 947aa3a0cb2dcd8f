// The screen service: makes a screen on its first showing, and keeps it by name. There is no stack and no way back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/core/manager.h"
#include "framework/screens/screen.h"

namespace tumblo {

class UIService : public Manager<UIService, std::string, Screen> {
 public:
  using UI = Screen;

  // A screen of another class under that name, or one that went with its scene, is replaced.
  template <class T>
  Ref<T> ShowUI(const std::string& name, std::string_view bundle) {
    const Ref<T> known = Get<T>(name);
    if (!known || !known->getThis()) return CreateUI<T>(name, bundle);
    known->Show(true);
    return known;
  }

  // Empty when there is no such screen.
  template <class T>
  Ref<T> HideUI(const std::string& name) {
    const Ref<T> known = Get<T>(name);
    if (known) known->Show(false);
    return known;
  }

  template <class T = Screen>
  void Distroy(const std::string& name) {
    if (Get<T>(name)) Remove(name);
  }

  // Puts a screen's object on its layer, as high as the screen.
  static void InitUI(Ref<Node> ui, LayerManager::Layer layer);

  // For the screens that are showing. The component ScreenDriver calls them.
  void Update();
  void OnApplicationFocus(bool focus);

 private:
  template <class Step>
  void EachShowing(Step step);

  template <class T>
  Ref<T> CreateUI(const std::string& name, std::string_view bundle) {
    const auto screen = std::make_shared<T>();
    screen->_Init(name, bundle);
    Put(name, screen);
    return *screen;
  }

  std::vector<Ref<Screen>> walked_;
};

// The short forms, for a screen that is registered under the name of its class.

inline constexpr char kWordGameBundle[] = "Quenlo";

template <class T>
const std::string& ScreenName() {
  static const std::string name = TypeName(typeid(T));
  return name;
}

template <class T>
Ref<T> ShowScreen(std::string_view bundle = kWordGameBundle) {
  return UIService::Instance().ShowUI<T>(ScreenName<T>(), bundle);
}

template <class T>
Ref<T> HideScreen() {
  return UIService::Instance().HideUI<T>(ScreenName<T>());
}

// Showing or hidden; empty when it has not been made.
template <class T>
Ref<T> FindScreen() {
  return UIService::Instance().Get<T>(ScreenName<T>());
}

template <class T>
bool IsScreenShowing() {
  const Ref<T> screen = FindScreen<T>();
  return screen && screen->IsShowing();
}

template <class T>
void DestroyScreen() {
  UIService::Instance().Distroy<T>(ScreenName<T>());
}

}  // namespace tumblo
