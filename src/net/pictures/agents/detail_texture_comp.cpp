/*
 * Shows a picture in two stages on one image, thumbnail and then full size. Both requests go
 * through the image's single agent, so this component keeps a hold of its own on whatever cache is
 * on screen, moved along by Show and dropped on clearing, reloading or destruction.
 */
#include "net/pictures/agents/detail_texture_comp.h"

#include "net/pictures/agents/texture_load_agent.h"
#include "net/pictures/loading/load_results.h"

namespace hueloom {

DetailTextureComp::~DetailTextureComp() {
  Hold(nullptr);
}

void DetailTextureComp::LoadPicture(const std::string& levelName, bool isFinish, bool onlyLoadSmall) {
  if (levelName.empty()) return ReleasePic();
  ShowPanel(false);
  Hold(nullptr);

  const PicTextureType small = isFinish ? PicTextureType::Paint_Low : PicTextureType::NoPaint_Low;
  const PicTextureType large = isFinish ? PicTextureType::Paint_High : PicTextureType::NoPaint_High;
  const auto onSmall = [=, this](Texture2D* texture, const PictureLoadContextInfo& info) {
    // Must come before the next request, which makes the agent release the thumbnail. The full
    // size is requested even if the thumbnail failed, but not after an abort.
    Show(texture);
    if (onlyLoadSmall || IsAbort(info.loadResultType)) return;
    CacheExtension::LoadPicture(
        image, levelName, large,
        Bind(this, [this](Texture2D* full, const PictureLoadContextInfo&) { Show(full); }));
  };
  CacheExtension::LoadPicture(image, levelName, small, Bind(this, onSmall));
}

void DetailTextureComp::ReleasePic() {
  CacheExtension::SetTexture(image, nullptr);
  Hold(nullptr);
  if (imagePanel) imagePanel->sceneObject()->SetActive(false);
}

void DetailTextureComp::Show(Texture2D* texture) {
  // A full size that cannot be had leaves the thumbnail on screen.
  if (!texture) return;
  CacheExtension::SetTexture(image, texture);
  Hold(image->GetComponent<TextureLoadAgent>()->heldCache());
  ShowPanel(true);
}

void DetailTextureComp::ShowPanel(bool shown) {
  if (imagePanel) imagePanel->sceneObject()->SetActive(shown);
  if (loadingObj) loadingObj->SetActive(!shown);
}

void DetailTextureComp::Hold(std::shared_ptr<ITextureCache> cache) {
  // Retains the new cache before releasing the old one, so that being given the same cache again
  // never drops its last hold.
  if (cache) cache->Retain();
  if (const auto old = std::exchange(m_shownCache, std::move(cache))) old->Release();
}

}  // namespace hueloom
