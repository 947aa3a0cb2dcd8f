/*
 * Fills the rows of a recycling list with apps and opens an app's address when its row is clicked.
 * The view keeps the data and tells the list only how many rows there are; the list asks back
 * through OnGetItemByIndex, and the row's component copies what it needs. Init has to come first,
 * since SetData and ClearView both use the list that it keeps.
 */
#include "online/promotion/install_app_view.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/pictures/picture_load_manager.h"
#include "platform/browser.h"

namespace tumblo {
namespace {

class InstallAppItem : public Component {
 public:
  void SetData(const OneAppData& app) {
    appname->SetText(app.title);
    appdescribe->SetText(app.desc);
    downUrl = app.appUrl;
    icon_url_ = app.iconUrl;
    // A recycled row still shows the last app's picture, so the placeholder covers it until the
    // new one arrives.
    icon->SetSprite(placeholder_);
    // The row may show another app by the time that the picture arrives.
    const auto show = [this, url = icon_url_](const Sprite& picture) {
      if (url == icon_url_) icon->SetSprite(picture);
    };
    PictureLoadManager::Instance().AsyncLoadPicture(icon_url_, {this, show});
  }

 private:
  void OnAwake() override {
    icon = Object().Child<Image>("appicon");
    // The template's own picture is the placeholder, so it must be read before SetData replaces
    // it.
    placeholder_ = icon->GetSprite();
    appname = Object().Child<Text>("appname");
    appdescribe = Object().Child<Text>("appdescribe");
    Object().Get<Button>()->clicked.Add({this, &InstallAppItem::OpenDown});
  }

  void OpenDown() { Browser::Open(downUrl); }

  Ref<Image> icon;
  Ref<Text> appname;
  Ref<Text> appdescribe;
  std::string downUrl;
  std::string icon_url_;
  Sprite placeholder_;
};

}  // namespace

TEMPLATE_COMPONENT(InstallAppItem);

void InstallAppView::Init(Ref<ListView> listView) {
  mLoopListView = listView;
  listView->Init("AppItem", {this, &InstallAppView::OnGetItemByIndex});
}

void InstallAppView::SetData(std::vector<OneAppData> data) {
  // The data goes in before the count, so that a row requested from then on finds the new app.
  mItemDataList = std::move(data);
  mLoopListView->SetCount(static_cast<int>(mItemDataList.size()));
}

void InstallAppView::ClearView() {
  mItemDataList.clear();
  mLoopListView->SetCount(0, true);
}

const OneAppData* InstallAppView::GetItemDataByIndex(int index) const {
  return index >= 0 && index < std::ssize(mItemDataList) ? &mItemDataList[index] : nullptr;
}

void InstallAppView::OnGetItemByIndex(Node& row, int index) {
  if (const OneAppData* app = GetItemDataByIndex(index)) row.Get<InstallAppItem>()->SetData(*app);
}

}  // namespace tumblo
