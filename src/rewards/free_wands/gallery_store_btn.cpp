/*
 * Builds the wand counter as a clickable button and keeps its count and red point in step with the
 * player data. After init it redraws on two data events, and also each time the gallery shows it.
 */
#include "rewards/free_wands/gallery_store_btn.h"

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/assets/assets.h"
#include "engine/kit/kit.h"
#include "engine/render/sprite.h"
#include "rewards/wands/wand_counter.h"

namespace hueloom {

kit::Node GalleryStoreBtn::Build() {
  using namespace kit;
  Node button = WandCounter().Clickable();
  auto& view = *button.object()->AddComponent<GalleryStoreBtn>();
  return button.As("txt_wand", view.txt_wand).Add({FreeWandPoint().As("obj_redPoint", view.obj_redPoint)});
}

void GalleryStoreBtn::OnInit(Action btn_Act) {
  // Once haveInit is set, a further call drops its action and adds no second pair of
  // subscriptions.
  if (haveInit) return;
  BaseButtonItem::OnInit(std::move(btn_Act));
  // The window's wand is on a page of its own.
  const Sprite* wand = Assets::GetSprite("reward_wand");
  if (btn_main && wand) btn_main->HoldWhilePressed({wand->texture()});
  GameResponse::Data::onFreeWandStatusChanged.Add(this, &GalleryStoreBtn::Refresh);
  GameResponse::Data::onShowProxyChanged.Add(this, &GalleryStoreBtn::Refresh);
}

void GalleryStoreBtn::Refresh() {
  obj_redPoint->SetActive(DataHelper::HaveFreeWand());
  txt_wand->SetText(ShownWandsText());
}

}  // namespace hueloom
