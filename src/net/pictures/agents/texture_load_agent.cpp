/*
 * Carries one image's texture requests to PictureLoader and keeps the cache that comes back until
 * something replaces it. Each request gets a fresh id, and an answer counts only while its id is
 * still the current one. A new request, a different texture or an animation that starts playing
 * makes the agent release what it holds and abort what is pending. All agents are listed in the
 * manager, which can clear them together.
 */
#include "net/pictures/agents/texture_load_agent.h"

#include <utility>
#include <vector>

#include "engine/ui/raw_image.h"
#include "net/pictures/animation/ap_texture_anim_agent.h"
#include "net/pictures/loading/picture_loader.h"

namespace hueloom {
namespace {

int NextID() {
  static int currentID = 0;
  return ++currentID;
}

}  // namespace

// An agent on a panel that was never shown has not woken, and gets no OnDestroy.
TextureLoadAgent::~TextureLoadAgent() {
  TextureLoadAgentManager::Instance()->Remove(this);
  ReleaseIfNeed();
}

void TextureLoadAgent::InitIfNeed() {
  TextureLoadAgentManager::Instance()->Add(this);
}

void TextureLoadAgent::LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                   PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                                   OnFinish onFinish) {
  if (picNameID.empty()) {
    if (onFinish) onFinish(nullptr, LoadResultType::Failed);
    return;
  }
  const TextureKey key{picNameID, tType, aType};
  // The same request is already under way, so only the callback changes. The earlier callback
  // never runs, and the new priority and recovery flag are not used.
  if (m_IsLoading && key == m_key && sType == m_PicSourceType) {
    m_OnFinishCallback = std::move(onFinish);
    return;
  }

  ReleaseIfNeed();
  // Has to run before m_key and m_PicSourceType are overwritten, as they name the request to
  // abort. The fields below are set before the loader is called because it may answer inside the
  // call.
  AbortIfNeed();
  m_OnFinishCallback = std::move(onFinish);
  m_CurrentCallbackID = NextID();
  m_key = key;
  m_PicSourceType = sType;
  m_IsLoading = true;

  const auto answer = [self = Ref(this)](std::shared_ptr<ITextureCache> cache, LoadResultType result,
                                         int id) {
    if (self && id == self->m_CurrentCallbackID) return self->OnAnswer(std::move(cache), result);
    // A late answer still carries a hold on its cache, which has to be given back here.
    if (cache) cache->Release();
  };
  PictureLoader::LoadPicture(key.picNameID, tType, aType, sType, priority, recoverFromNetIfNotExist, answer,
                             m_CurrentCallbackID);
}

void TextureLoadAgent::OnAnswer(std::shared_ptr<ITextureCache> cache, LoadResultType result) {
  m_IsLoading = false;
  Texture2D* const texture = cache ? cache->GetTexture() : nullptr;
  if (cache) {
    ReleaseIfNeed();
    m_CurTextureCache = std::move(cache);
  }
  // The callback is moved out before it runs because it may start another load, as
  // DetailTextureComp does for the full size, and that stores a new callback in the same field.
  if (const OnFinish onFinish = std::exchange(m_OnFinishCallback, {})) onFinish(texture, result);
}

void TextureLoadAgent::LoadAndPlayAPAnim(const std::string& picNameID, bool isColor) {
  sceneObject()->GetOrAddComponent<APTextureAnimAgent>()->LoadAndPlayAnim(
      picNameID, isColor, Bind(this, [this] { LetGoOfAllBut(nullptr); }));
}

void TextureLoadAgent::OnSetTexture(const Texture* tex) {
  if (auto* animation = GetComponent<APTextureAnimAgent>()) animation->StopAndRelease();
  LetGoOfAllBut(tex);
}

void TextureLoadAgent::LetGoOfAllBut(const Texture* tex) {
  // Showing the held texture itself keeps its cache; null or a different texture releases it. A
  // pending request is aborted in either case.
  if (!tex || (m_CurTextureCache && m_CurTextureCache->GetTexture() != tex)) ReleaseIfNeed();
  AbortIfNeed();
  if (!tex) m_key.picNameID.clear();
}

void TextureLoadAgent::ReleaseIfNeed() {
  if (const auto cache = std::exchange(m_CurTextureCache, nullptr)) cache->Release();
}

void TextureLoadAgent::AbortIfNeed() {
  if (!std::exchange(m_IsLoading, false)) return;
  m_OnFinishCallback = nullptr;
  // Reset before the loader is told, so that an answer arriving during the abort already counts as
  // late. The dropped callback is not called.
  m_CurrentCallbackID = kNoCallback;
  PictureLoader::AbortPictureLowLoading(m_key.picNameID, m_key.tType, m_key.aType, m_PicSourceType);
}

void TextureLoadAgentManager::RemoveAllTextures(const std::function<bool(const TextureLoadAgent&)>& match) {
  // Walks a copy, so that agents added or removed along the way cannot invalidate the iteration.
  for (TextureLoadAgent* agent : std::vector(m_AgentSet.begin(), m_AgentSet.end())) {
    if (agent->isDestroyed() || (match && !match(*agent))) continue;
    agent->OnSetTexture(nullptr);
    if (auto* image = agent->GetComponent<RawImage>()) image->SetTexture(nullptr);
  }
}

}  // namespace hueloom
