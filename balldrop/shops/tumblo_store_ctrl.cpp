/*
 * Two pages are filled once from the catalogue and then turned by scroll events. Open does the
 * filling on first use, and later openings show the same tiles until InitUI clears them. A scroll
 * event counts only for its direction: it picks the neighbouring page, stops the view and slides
 * the content to that page's fixed place. The view is disabled during the slide and shortly after,
 * so the slide's own movement is not taken for another swipe.
 */
#include "balldrop/shops/tumblo_store_ctrl.h"

#include <algorithm>
#include <cmath>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/pools/tumblo_prefab_res.h"
#include "balldrop/shops/catalogue.h"
#include "balldrop/shops/tile_grid.h"
#include "balldrop/shops/vip_describe_ui.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"

namespace tumblo {
namespace {

constexpr int MAX_PAGE = 2;
constexpr int PAGE_MAX_SHOW = 9;
constexpr int CLIENT_MAX_SHOW = MAX_PAGE * PAGE_MAX_SHOW;
constexpr float PRODUCT_COLUMN_SPACE = 350;
constexpr float CORRECTING_VALUE = 0.001f;
constexpr float pagePosX[MAX_PAGE] = {0, -1125};

}  // namespace

void TumbloStoreCtrl::InitUI(Ref<Node> root) {
  _this = root;
  root->OnClick("Top/back", {this, &TumbloStoreCtrl::Close});
  ballNumber.Follow(root->Child<Text>("Top/ballnumber"), TumbloConfig::COMMON_REWARD_Ball);
  toolNumber.Follow(root->Child<Text>("Top/toolnumber"), TumbloConfig::COMMON_REWARD_Tools);
  ProductView = root->Child<ScrollView>("ProductView");
  ProductView->scrolled.Add({this, &TumbloStoreCtrl::OnScrolled});
  // The page and the position it is compared from are reset together, since OnScrolled works out
  // the next page from both.
  oldPos = {};
  SetNowPage(0);
  tiles_.clear();
  HAS_SET_DATA = false;
}

bool TumbloStoreCtrl::Open(bool closeShowMore) {
  if (!HAS_SET_DATA) {
    const auto catalogue = CatalogueOrFetch();
    if (!catalogue) return false;
    SetStoreData(*catalogue);
  }
  ShowStoreUI(closeShowMore);
  return true;
}

void TumbloStoreCtrl::ShowStoreUI(bool closeShowMore) {
  CLOSE_SHOW_MORE = closeShowMore;
  TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_Shop);
  SetEnable(true);
}

void TumbloStoreCtrl::SetStoreData(const ProduceConfigurations& catalogue) {
  // Tiles are only added below, never cleared, so this flag keeps Open from filling the pages
  // twice.
  HAS_SET_DATA = true;
  SetNormalMoneyProducts(catalogue.buyOnceSkus);
}

void TumbloStoreCtrl::SetNormalMoneyProducts(const std::vector<ProductData>& products) {
  const Template source = TumbloPrefabRes::Instace->GetShopProductPrefab(TumbloConfig::PRODUCT_TYPE_MONEY);
  // At most 18 products are shown: the first nine on page one, the next nine on page two.
  for (int i = 0; i < std::ssize(products) && i < CLIENT_MAX_SHOW; ++i) {
    const Ref<Node> tile = source.Instantiate(_this->Child(i < PAGE_MAX_SHOW ? "ProductPage1" : "ProductPage2"));
    // Places start afresh on each page: i = 14 becomes 5, the last tile of the second row, at x
    // 350 and y 0.
    tile->SetPosition(TilePlace(i % PAGE_MAX_SHOW, PRODUCT_COLUMN_SPACE));
    // The tile gives its own address to the button, so it is built in place in a list, whose
    // elements do not move as it grows.
    tiles_.emplace_back(tile, products[i]);
  }
}

void TumbloStoreCtrl::SetVipMoneyProducts(const std::vector<ProductData>& subscriptions) {
  const Ref<Node> page = _this->Child("VipPage/VipBg");
  page->SetActive(!subscriptions.empty());
  if (!subscriptions.empty()) VipDescribeUI::Instance().InitUI(page, subscriptions.front());
}

void TumbloStoreCtrl::OnScrolled(Vec2 position) {
  // Also drops changes of x below 0.001, which show no clear direction.
  if (!ProductView->IsEnabled() || std::abs(position.x - oldPos.x) < CORRECTING_VALUE) return;
  // A falling x goes back a page, a rising one forward: on page 1, a move from 1.0 to 0.8 gives
  // page 0. At either end the clamp keeps the page, and the view slides back to it.
  SetNowPage(std::clamp(nowPage + (position.x < oldPos.x ? -1 : 1), 0, MAX_PAGE - 1));
  ViewMoveToTarget();
}

void TumbloStoreCtrl::SetNowPage(int page) {
  nowPage = page;
  for (int i = 0; i < MAX_PAGE; ++i) _this->Child(fmt::format("PageFlag/{}/on", i))->SetActive(i == nowPage);
}

void TumbloStoreCtrl::ViewMoveToTarget() {
  ProductView->StopMovement();
  ProductView->SetEnabled(false);
  const Action settle = {ProductView, [this] {
                           // Taken once the slide has ended, so the next swipe is measured from
                           // where the page came to rest.
                           oldPos = ProductView->NormalizedPosition();
                           // For another 0.2 seconds OnScrolled still finds the view disabled and
                           // ignores late scroll events.
                           After(0.2f, {ProductView, [this] { ProductView->SetEnabled(true); }});
                         }};
  Tween::MoveAnchored(ProductView->Content(), {pagePosX[nowPage], 0}, 0.3f).OnComplete(settle);
}

}  // namespace tumblo
