#pragma once

#include <memory>

#include "engine/ui/rect_transform.h"
#include "net/pictures/agents/cache_extension.h"

namespace hueloom {

class ITextureCache;

// A picture shown large: its thumbnail first, then the full size when that arrives.
class DetailTextureComp : public Component {
 public:
  ~DetailTextureComp() override;

  // An empty name clears.
  void LoadPicture(const std::string& levelName, bool isFinish, bool onlyLoadSmall);
  void ReleasePic();

  Ref<RectTransform> imagePanel;
  Ref<RawImage> image;
  Ref<SceneObject> loadingObj;

 private:
  void Show(Texture2D* texture);
  void ShowPanel(bool shown);
  void Hold(std::shared_ptr<ITextureCache> cache);

  // The image's agent lets go of the thumbnail when it asks for the full size, though it is still on screen.
  std::shared_ptr<ITextureCache> m_shownCache;
};

}  // namespace hueloom
