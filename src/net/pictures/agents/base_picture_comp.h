#pragma once

#include "engine/ui/rect_transform.h"
#include "net/pictures/agents/cache_extension.h"

namespace hueloom {

// The thumbnail of a list cell, with a placeholder while it loads. Any of the four parts may be left unset.
class BasePictureComp : public Component {
 public:
  void SetFinishLoadTextureHandle(std::function<void(bool arrived)> handle) {
    onFinishLoadTexture = std::move(handle);
  }

  // A finished picture shows in colour, or as its line drawing if that cannot be had. An empty name clears.
  void LoadPicture(const std::string& picName, bool isBuiltIn, bool isFinish);
  void LoadPictureSmart(const std::string& picNameID, bool isBuiltIn, bool isFinish,
                        CacheExtension::OnFinish onFinish);
  void ReleaseTexture(bool showLoadingUI);
  // Destroys the object too.
  void Release() { OnRelease(); }
  bool TextureIsReady() const;

  Ref<RectTransform> iamgePanel;
  Ref<RawImage> rawImage;
  Ref<SceneObject> loadingObj;
  Ref<SceneObject> topPanel;
  std::function<void(bool)> onFinishLoadTexture;

 protected:
  virtual void OnReleaseTexture();
  virtual void OnRelease();
  virtual void OnStartLoadPicture();
  virtual void OnFinishLoadPicture(Texture2D* texture, const PictureLoadContextInfo& info);

 private:
  void ShowPicture(bool shown);
};

}  // namespace hueloom
