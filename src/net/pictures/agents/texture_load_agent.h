#pragma once

#include <functional>
#include <unordered_set>

#include "app/files/load_types.h"
#include "engine/scene/component.h"
#include "framework/core/singleton.h"
#include "net/pictures/cache/texture_cache.h"

namespace hueloom {

// A raw image's standing with the picture caches: at most one held texture and one pending request. Late
// answers to earlier requests go back to the cache unseen. Views use it through CacheExtension.
class TextureLoadAgent : public Component {
 public:
  using OnFinish = std::function<void(Texture2D*, LoadResultType)>;

  ~TextureLoadAgent() override;
  void InitIfNeed();

  // `onFinish` runs at most once, maybe inside the call, and never once another request has taken over.
  void LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                   PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                   OnFinish onFinish);
  void LoadAndPlayAPAnim(const std::string& picNameID, bool isColor);
  // The image is about to show `tex`, or nothing.
  void OnSetTexture(const Texture* tex);

  void ReleaseIfNeed();
  void AbortIfNeed();

  const std::string& currentPicNameID() const { return m_key.picNameID; }
  PicTextureType currentPicTextureType() const { return m_key.tType; }
  PicAspectType currentPicAspectType() const { return m_key.aType; }
  PicSourceType currentPicSourceType() const { return m_PicSourceType; }
  bool IsLoading() const { return m_IsLoading; }
  const std::shared_ptr<ITextureCache>& heldCache() const { return m_CurTextureCache; }

 private:
  static constexpr int kNoCallback = -9999;

  void OnWake() override { InitIfNeed(); }
  void OnDestroy() override { LetGoOfAllBut(nullptr); }
  void LetGoOfAllBut(const Texture* tex);
  void OnAnswer(std::shared_ptr<ITextureCache> cache, LoadResultType result);

  std::shared_ptr<ITextureCache> m_CurTextureCache;
  TextureKey m_key;
  PicSourceType m_PicSourceType = PicSourceType::Default;
  bool m_IsLoading = false;
  OnFinish m_OnFinishCallback;
  int m_CurrentCallbackID = kNoCallback;
};

// Every live agent, so that a purge of the caches can first take their textures off the screen.
class TextureLoadAgentManager : public Singleton<TextureLoadAgentManager> {
 public:
  void Add(TextureLoadAgent* agent) { m_AgentSet.insert(agent); }
  void Remove(TextureLoadAgent* agent) { m_AgentSet.erase(agent); }
  // Without `match`, from all of them.
  void RemoveAllTextures(const std::function<bool(const TextureLoadAgent&)>& match = {});

 private:
  std::unordered_set<TextureLoadAgent*> m_AgentSet;
};

}  // namespace hueloom
