/*
 * Creates, shows and destroys the object of a screen. _Init copies the template, lets OnCreate
 * bind it and puts it on its layer; Show switches it on or off; Dispose ends it. The hooks called
 * here run inside Guard.
 */
#include "framework/screens/screen.h"

#include "engine/motion/routine.h"
#include "engine/scene/template.h"
#include "framework/resources/loader_manager.h"
#include "framework/screens/ui_service.h"

namespace tumblo {

void Screen::_Init(const std::string& name, std::string_view bundle) {
  const std::string path = fmt::format("UIPrefab/{}/{}", bundle, name);
  const auto source = LoaderManager::inst().Load<Template>(path);
  if (!source) throw TemplateError(path + ": there is no such screen");
  mPrefab = source.Instantiate();
  mPrefab->SetName(name);
  Guard(name, [this] {
    OnCreate();
    OnShow(true);
  });
  // Has to follow OnCreate, which is where a screen sets `layer`.
  UIService::InitUI(mPrefab, layer);
}

void Screen::Show(bool v) {
  if (!mPrefab) return;
  mPrefab->MoveToFront();
  mPrefab->SetActive(v);
  Guard(Name(), [&] { OnShow(v); });
}

void Screen::Dispose() {
  // Comes first, while the screen's objects still exist.
  Guard(Name(), [this] { OnClose(); });
  if (mPrefab) mPrefab->DestroyNow();
  // The Refs end here, but the callback below holds a shared pointer, so the screen itself
  // outlives the method that called Dispose.
  EndLife();
  // A screen often closes itself, from one of its own methods.
  After(0, {kNoOwner, [remains = shared_from_this()] {}});
}

bool Screen::ReplaceChild(Ref<Node> child, Ref<Node> obj) {
  if (!child) {
    obj->DestroyNow();
    return false;
  }
  // The newcomer takes over the parent and the name, both read before the child is destroyed, but
  // not its position, rotation or scale.
  obj->SetParent(child->Parent());
  obj->SetPosition({0, 0});
  obj->SetRotation(0);
  obj->SetScale(1);
  obj->SetName(child->Name());
  child->DestroyNow();
  return true;
}

}  // namespace tumblo
