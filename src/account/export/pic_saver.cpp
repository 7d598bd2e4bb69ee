/*
 * Brings pictures and videos to the bridge. A picture comes from the picture loader, a card render
 * or the composer, is stamped if it needs the mark, encoded, handed over and destroyed. Album
 * saves pass the storage question first. The outcome comes back apart from the call, through the
 * listeners added in OnInit, which show it to the player.
 */
#include "account/export/pic_saver.h"

#include <algorithm>

#include "account/export/paint_water_marker.h"
#include "account/export/pic_composer.h"
#include "account/export/save_pic_render_controller.h"
#include "account/game_helper.h"
#include "account/share/share_manager.h"
#include "app/data/data_helper.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "framework/util/game_util.h"
#include "net/pictures/loading/picture_loader.h"
#include "views/common/panel_common_tip_view.h"

namespace hueloom {
namespace {

std::string TextOf(SavePhotoResult result) {
  if (result == SavePhotoResult::Failed_AccessRestrict) {
    return DataHelper::GetLocalizationText("Storage access is needed to save your picture!");
  }
  return DataHelper::GetLocalizationText(result == SavePhotoResult::Success ? "Succeeded" : "Failed");
}

// A refusal drops `save` without a message. The answer may come much later, so `save` has to own
// what it uses.
void WithStorageAccess(Action save) {
  GameHelper::TryToApplyStorageAccess([save = std::move(save)](bool allowed) {
    if (allowed) save();
  });
}

// PNG is lossless, while JPEG on Android trades quality for size, the more so at 40 on a low
// device.
Bytes Encode(Texture2D& texture) {
  if (Application::platform() != RuntimePlatform::Android) return texture.EncodeToPNG();
  return texture.EncodeToJPG(SDKManager::Instance()->IsLowDevice() ? 40 : 75);
}

}  // namespace

void PicSaver::OnInit() {
  SDKManager* const bridge = SDKManager::Instance();
  bridge->onSaveToPhotoAlbumResult.Add(
      this, [](SavePhotoResult result) { Panel_CommonTipView::CheckToShowView(TextOf(result)); });
  bridge->onSaveVideoToAlbumResult.Add(
      this, [](SavePhotoResult result) { GameUtil::ShowSystemMessageBox("", TextOf(result)); });
  // Borrows the texts of the photo results, so whatever isn't Success reads as "Failed".
  bridge->onSetWallPaperResult.Add(this, [](SetWallPaperResult result) {
    const bool succeeded = result == SetWallPaperResult::Success;
    GameUtil::ShowSystemMessageBox("",
                                   TextOf(succeeded ? SavePhotoResult::Success : SavePhotoResult::Failed));
  });
}

void PicSaver::SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool isSetWallpaper) {
  // Settled before the storage question, so the answer's delay doesn't change whether the mark is
  // used.
  const bool useWaterMark = !DataHelper::IsPictureHasFinished(picNameID);
  const Action save = Bind(
      this, [=, this] { SavePictureToPhotoAlbumOrSetWallpaper(picNameID, useWaterMark, isSetWallpaper); });
  // A wallpaper goes to the bridge without the storage question.
  if (isSetWallpaper) return save();
  WithStorageAccess(save);
}

void PicSaver::SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark,
                                                     bool isSetWallpaper) {
  if (picNameID.empty()) return;
  // Loaded outside the cache because the texture is stamped in place and then destroyed; a shared
  // one would be spoilt for its other users.
  Texture2D* const photograph = PictureLoader::LoadPictureImmediateNotCache(
      picNameID, PicTextureType::Paint_High, PicAspectType::Normal);
  SaveAndDestroy(picNameID, photograph, useWaterMark, isSetWallpaper);
}

// Takes ownership of `texture`, which may be null when loading or rendering gave nothing;
// SaveTexture2D then returns early.
void PicSaver::SaveAndDestroy(const std::string& picName, Texture2D* texture, bool useWaterMark,
                              bool isSetWallpaper) {
  SaveTexture2D(picName, texture, useWaterMark, isSetWallpaper);
  Destroy(texture);
}

void PicSaver::SaveTexture2D(std::string picName, Texture2D* texForSave, bool useWaterMark,
                             bool isSetWallpaper) {
  if (!texForSave) return;
  if (useWaterMark) {
    // The suffix follows `useWaterMark` alone, even when the marker is switched off. Picture "a"
    // is saved as "a_wm" while unfinished and as "a" afterwards, so the two names differ.
    picName += "_wm";
    if (PaintWaterMarker::Instance()->ShouldUseWaterMark())
      PaintWaterMarker::Instance()->PaintOnTexture2D(texForSave);
  }
  // Stopping standard exceptions here lets SaveAndDestroy go on to destroy the texture.
  try {
    const Bytes bytes = Encode(*texForSave);
    if (isSetWallpaper) {
      SDKManager::Instance()->SetWallPaper(bytes);
    } else {
      SDKManager::Instance()->SaveToPhotoAlbum(picName, bytes);
    }
  } catch (const std::exception& error) {
    Log::Error("PaintPicSaver: SaveTexture2D(): _DoSaveTexToPhotoAlbum(): error! msg = {0}", error.what());
  }
}

// The render runs over several frames and hands its texture to `save`, which owns it from then on.
// Whether the picture is finished is asked at that point, not when the player tapped. A refused
// render gives null, and nothing is saved.
void PicSaver::RenderAndSaveJigsawPictureToPhotoAlbum(const std::string& picNameID) {
  const auto save = Bind(this, [this, picNameID](Texture2D* picture) {
    SaveAndDestroy(picNameID, picture, !DataHelper::IsPictureHasFinished(picNameID), false);
  });
  WithStorageAccess([=] { SavePicRenderController::Instance()->RenderPic_Jigsaw(picNameID, true, save); });
}

void PicSaver::ComposeAndSavePictureToPhotoAlbum(const std::string& name,
                                                 const std::vector<std::string>& picNameIDs) {
  WithStorageAccess(Bind(this, [=, this] {
    // One unfinished picture marks the whole sheet. An empty list counts as finished, but the
    // composer returns null for it and nothing is saved.
    const bool useWaterMark = !std::ranges::all_of(picNameIDs, &DataHelper::IsPictureHasFinished);
    SaveAndDestroy(name, PicComposer::CreateComposedTex(true, picNameIDs), useWaterMark, false);
  }));
}

void PicSaver::SaveVideoToAlbum(const std::string& picNameID) {
  // Checked first, so that the player isn't asked for access when there is no video to save.
  if (!ShareManager::IsVideoExist(picNameID)) return;
  WithStorageAccess(
      [picNameID] { SDKManager::Instance()->SaveVideoToAlbum(ShareManager::GetVideoPath(picNameID)); });
}

}  // namespace hueloom
