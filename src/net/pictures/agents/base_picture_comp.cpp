/*
 * Drives a cell's thumbnail from request to display, switching between picture and placeholder.
 * LoadPicture hides the picture, LoadPictureSmart makes one or two requests through
 * CacheExtension, and OnFinishLoadPicture puts the texture on the image and reports the outcome.
 * The steps are virtual, so a derived cell can change how it looks at each of them.
 */
#include "net/pictures/agents/base_picture_comp.h"

#include "net/pictures/loading/load_results.h"

namespace hueloom {

void BasePictureComp::LoadPicture(const std::string& picName, bool isBuiltIn, bool isFinish) {
  if (picName.empty()) return ReleaseTexture(true);
  // Runs before the request, because the image's agent gives the old texture back to the cache as
  // soon as a different one is asked for.
  OnStartLoadPicture();
  LoadPictureSmart(picName, isBuiltIn, isFinish, Bind(this, &BasePictureComp::OnFinishLoadPicture));
}

void BasePictureComp::LoadPictureSmart(const std::string& picNameID, bool isBuiltIn, bool isFinish,
                                       CacheExtension::OnFinish onFinish) {
  const auto answer = [=, image = rawImage, onFinish = std::move(onFinish)](
                          Texture2D* texture, const PictureLoadContextInfo& info) {
    // An abort is passed on rather than answered with the line drawing, since a second request
    // would compete with whatever ended the first.
    if (!texture && isFinish && !IsAbort(info.loadResultType)) {
      CacheExtension::LoadPicture(image, picNameID, PicTextureType::NoPaint_Low, onFinish);
    } else if (onFinish) {
      onFinish(texture, info);
    }
  };
  CacheExtension::LoadPicture(rawImage, picNameID,
                              isFinish ? PicTextureType::Paint_Low : PicTextureType::NoPaint_Low, answer,
                              {.recoverFromNetIfNotExist = isFinish && !isBuiltIn});
}

void BasePictureComp::ReleaseTexture(bool showLoadingUI) {
  OnReleaseTexture();
  if (showLoadingUI) ShowPicture(false);
}

bool BasePictureComp::TextureIsReady() const {
  return iamgePanel && iamgePanel->sceneObject()->activeSelf() && rawImage && rawImage->texture();
}

void BasePictureComp::OnReleaseTexture() {
  CacheExtension::SetTexture(rawImage, nullptr);
}

void BasePictureComp::OnRelease() {
  sceneObject()->SetParent(nullptr);
  CacheExtension::SetTexture(rawImage, nullptr);
  Destroy(sceneObject());
}

void BasePictureComp::OnStartLoadPicture() {
  ShowPicture(false);
}

void BasePictureComp::OnFinishLoadPicture(Texture2D* texture, const PictureLoadContextInfo&) {
  if (texture) {
    CacheExtension::SetTexture(rawImage, texture, true);
    ShowPicture(true);
  }
  // Comes last, so that the handler finds the picture already shown. On failure the placeholder
  // stays up and the handler gets false.
  if (onFinishLoadTexture) onFinishLoadTexture(texture != nullptr);
}

void BasePictureComp::ShowPicture(bool shown) {
  if (iamgePanel) iamgePanel->sceneObject()->SetActive(shown);
  if (loadingObj) loadingObj->SetActive(!shown);
  if (topPanel) topPanel->SetActive(shown);
}

}  // namespace hueloom
