/*
 * Plays a picture's frame animation on the raw image beside it. The work is a chain of
 * asynchronous steps: the bundle, its JSON description, then the frames one by one, and only when
 * the last has arrived does StartPlay let Update change the image. One callback id guards the
 * whole chain, so StopAndRelease cuts it off at any point by resetting that id. The bundle stays
 * held while its frames are in use.
 */
#include "net/pictures/animation/ap_texture_anim_agent.h"

#include "engine/assets/text_asset.h"
#include "engine/codec/json.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/ui/raw_image.h"
#include "net/pictures/cache/assetbundle_cache.h"
#include "net/pictures/loading/picture_loader.h"

namespace hueloom {
namespace {

constexpr float kSlowestFps = 0.001f;

int NextID() {
  static int currentID = 0;
  return ++currentID;
}

}  // namespace

void APTextureAnimAgent::LoadAndPlayAnim(const std::string& picNameID, bool isColor, Action onPlayAnim) {
  // Asking again for the current animation neither restarts it nor stores the new onPlayAnim.
  if (picNameID.empty() || (picNameID == m_PicNameID && isColor == m_IsColored)) return;
  // Comes before the new name and colour are stored, since the abort inside needs the old ones.
  StopAndRelease();
  m_PicNameID = picNameID;
  m_IsColored = isColor;
  m_onPlayAnim = std::move(onPlayAnim);
  m_State = State::Loading;
  m_CurrentCallbackID = NextID();

  const auto answer = [self = Ref(this)](const std::shared_ptr<AssetbundleCache>& bundle, LoadResultInfo,
                                         int id) {
    if (self && id == self->m_CurrentCallbackID) return self->OnBundleLoaded(bundle);
    if (bundle) bundle->Release();
  };
  PictureLoader::LoadAssetbundle(isColor ? AssetbundleType::FAData_Color : AssetbundleType::FAData_Line,
                                 picNameID, LoadPriority::Independent3, false, {}, answer,
                                 m_CurrentCallbackID);
}

void APTextureAnimAgent::StopAndRelease() {
  const std::string picNameID = std::exchange(m_PicNameID, {});
  m_CurrentCallbackID = kNoCallback;
  // The frames come from the bundle, so they are dropped before it is released.
  m_frames.clear();
  if (const auto bundle = std::exchange(m_CurrentBundleCache, nullptr)) bundle->Release();
  if (std::exchange(m_State, State::None) == State::Loading) {
    PictureLoader::AbortFADataAssetbundleLoading(picNameID, m_IsColored);
  }
}

void APTextureAnimAgent::OnBundleLoaded(const std::shared_ptr<AssetbundleCache>& bundle) {
  // From here until StartPlay the state is neither Loading nor Playing: Update does nothing, and a
  // stop has no bundle request left to abort.
  m_State = State::None;
  if (!bundle) return;
  if (bundle->GetAllAssetNames().empty()) return bundle->Release();
  m_CurrentBundleCache = bundle;
  LoadAsset(bundle->GetAllAssetNames().front(), &APTextureAnimAgent::OnDescriptionLoaded);
}

// The answer is dropped if the agent has been stopped or given another picture meanwhile.
template <class Asset>
void APTextureAnimAgent::LoadAsset(const std::string& name, void (APTextureAnimAgent::*onLoaded)(Asset*)) {
  // A missing asset ends the chain, so an animation with a frame that cannot be loaded never
  // starts.
  const auto answer = [this, onLoaded, id = m_CurrentCallbackID](Asset* asset) {
    if (asset && id == m_CurrentCallbackID) (this->*onLoaded)(asset);
  };
  m_CurrentBundleCache->LoadAssetAsync<Asset>(name, Bind(this, answer));
}

void APTextureAnimAgent::OnDescriptionLoaded(TextAsset* description) {
  constexpr std::size_t kMostFrames = 1000;
  std::optional<APFrameAnimData> data = ParseJsonAs<APFrameAnimData>(description->text());
  // The limit bounds how many textures one description can make the agent load and keep.
  if (!data || data->textures.size() > kMostFrames) return;
  m_APFrameAnimData = std::move(*data);
  LoadNextFrame();
}

void APTextureAnimAgent::LoadNextFrame() {
  if (m_frames.size() == m_APFrameAnimData.textures.size()) return StartPlay();
  // The number of frames loaded so far is also the index of the next one. With three names it
  // requests 0, 1 and 2, and playback starts once the size is 3.
  LoadAsset(m_APFrameAnimData.textures[m_frames.size()], &APTextureAnimAgent::OnFrameLoaded);
}

void APTextureAnimAgent::OnFrameLoaded(Texture2D* frame) {
  m_frames.emplace_back(frame);
  LoadNextFrame();
}

void APTextureAnimAgent::StartPlay() {
  m_AnimTimer = 0;
  m_TotalPlayFrame = 0;
  m_State = State::Playing;
  Frames::In(StepSeconds());
  // The callback is taken out of its field, so it runs once per load. The one from
  // TextureLoadAgent lets go of the still picture there.
  if (const Action onPlayAnim = std::exchange(m_onPlayAnim, {})) onPlayAnim();
}

int APTextureAnimAgent::FrameAt(int step) const {
  const int last = static_cast<int>(m_frames.size()) - 1;
  // A single frame takes this branch even for PingPong, where 2 * last would be 0 and the
  // remainder undefined.
  if (m_APFrameAnimData.animType != AnimType::PingPong || last == 0) return step % (last + 1);
  // Runs up and back without repeating the end frames: with four frames, steps 0 to 6 give 0, 1,
  // 2, 3, 2, 1, 0.
  return last - std::abs(step % (2 * last) - last);
}

void APTextureAnimAgent::OnEnable() {
  if (m_State == State::Playing) Frames::Next();
}

float APTextureAnimAgent::StepSeconds() const {
  // 10 fps gives 0.1 seconds. The floor turns an fps of 0 or below into a step of 1000 seconds
  // instead of a division by zero or a negative time.
  return 1 / std::max(kSlowestFps, static_cast<float>(m_APFrameAnimData.fps));
}

// One step a frame at most: after a hitch the animation catches up rather than skips.
void APTextureAnimAgent::Update() {
  // A description may list no frames and still reach Playing; FrameAt would then divide by zero.
  if (m_State != State::Playing || m_frames.empty()) return;
  const float step = StepSeconds();
  m_AnimTimer += Time::deltaTime();
  if (m_AnimTimer >= step) {
    // The remainder is carried over. At 0.1 seconds a step, 0.25 elapsed shows one frame and
    // leaves 0.15, so the next update steps again.
    m_AnimTimer -= step;
    const int frame = FrameAt(++m_TotalPlayFrame);
    if (RawImage* image = GetComponent<RawImage>()) image->SetTexture(m_frames[frame]);
  }
  Frames::In(step - m_AnimTimer);
}

}  // namespace hueloom
