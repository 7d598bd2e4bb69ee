/*
 * Runs one animation at a time on a rig and holds back what is asked too early. Until Init
 * succeeds, the setters write to m_playInfo; afterwards they change the current animation or the
 * skin directly. The Play overloads end in Start, which does nothing without a skeleton, so an
 * early Play only leaves a flag and its settings for OnFirstFrame to carry out.
 */
#include "widgets/skeleton/ui_skeleton_player.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"

namespace hueloom {

void UISkeletonPlayer::Init() {
  // A failed attempt leaves the flag false, so a later call tries again.
  if (!m_isInit) m_isInit = OnInit();
}

bool UISkeletonPlayer::OnInit() {
  m_animPlayer = GetComponent<SkeletonGraphic>();
  Skeleton* const rig = m_animPlayer ? m_animPlayer->skeleton() : nullptr;
  // Leaving before the lists are filled and the handlers added lets a later attempt run without
  // doubling either.
  if (!rig) return false;

  for (const auto& skin : rig->data().skins) m_skinNameList.push_back(skin.name);
  for (const auto& clip : rig->data().clips) m_aniNameList.push_back(clip.name);
  if (m_aniNameList.empty()) {
    Log::Warning("骨骼文件中没有动画: {}", name());
  } else {
    // The default for a Play that selects no animation, or an unknown one.
    m_curAniName = m_aniNameList.front();
  }
  // Through a copy, as a handler may replace itself.
  rig->onStart.Add(this, [this] {
    if (const Action handler = startHandler) handler();
  });
  rig->onComplete.Add(this, [this] {
    if (const Action handler = completeHandler) handler();
  });
  return true;
}

void UISkeletonPlayer::OnFirstFrame() {
  Init();
  if (!m_isInit) return Log::Error("UISkeletonPlayer: Start Init failed");
  // The flag is cleared as it is read, so the kept request is carried out once.
  if (!std::exchange(m_isNeedPlayOnStart, false)) return;

  // A kept name takes precedence over a kept index. The default index of -1 is out of range and
  // leaves the first animation current.
  if (!m_playInfo.aniName.empty()) {
    SetAnimation(m_playInfo.aniName);
  } else {
    SetAnimation(m_playInfo.index);
  }
  // SetSkin ends in Stop, which freezes the animation, so it has to come before Start.
  if (m_playInfo.skinIndex > 0) SetSkin(m_playInfo.skinIndex);
  // A scale that was never set is -1 and becomes normal speed.
  Start(m_playInfo.isReset, m_playInfo.timeScale > 0 ? m_playInfo.timeScale : 1);
}

void UISkeletonPlayer::SetAnimation(const std::string& aniName) {
  if (!m_isInit) {
    m_playInfo.aniName = aniName;
  } else if (std::ranges::count(m_aniNameList, aniName)) {
    m_curAniName = aniName;
  }
}

void UISkeletonPlayer::SetAnimation(int index) {
  if (!m_isInit) {
    m_playInfo.index = index;
  } else if (index >= 0 && index < std::ssize(m_aniNameList)) {
    m_curAniName = m_aniNameList[index];
  }
}

void UISkeletonPlayer::SetSkin(int index) {
  if (!skeleton()) {
    m_playInfo.skinIndex = index;
  } else if (index >= 0 && index < std::ssize(m_skinNameList)) {
    skeleton()->SetSkin(m_skinNameList[index]);
    Stop();
  }
}

void UISkeletonPlayer::Play(bool loop, bool isReset) {
  m_loop = loop;
  // Once initialised, this also drops a request still waiting for the first frame, which would
  // otherwise replace the animation started here.
  m_isNeedPlayOnStart = !m_isInit;
  m_playInfo.isReset = isReset;
  Start(isReset, 1);
}

void UISkeletonPlayer::Play(int index, bool loop, bool isReset) {
  SetAnimation(index);
  Play(loop, isReset);
}

void UISkeletonPlayer::Play(const std::string& aniName, bool loop, bool isReset) {
  SetAnimation(aniName);
  Play(loop, isReset);
}

void UISkeletonPlayer::PlayWithTimeScale(const std::string& aniName, bool loop, float timeScale,
                                         bool isReset) {
  Play(aniName, loop, isReset);
  // Play starts at speed 1, so the scale is applied after it. The kept value serves a play that
  // waits for the first frame.
  m_playInfo.timeScale = timeScale;
  if (skeleton()) m_animPlayer->SetTimeScale(timeScale);
}

void UISkeletonPlayer::Start(bool isReset, float timeScale) {
  if (!skeleton()) return;
  if (isReset) SetToSetupPose();
  skeleton()->ClearTrack();
  skeleton()->Play(m_curAniName, m_loop);
  // Advancing by no time brings up the first pose even when the scale set next is 0.
  m_animPlayer->Advance(0);
  m_animPlayer->SetTimeScale(timeScale);
}

void UISkeletonPlayer::Stop() {
  if (!m_isInit) m_isNeedPlayOnStart = false;
  // The animation is started, but at speed 0, so Resume runs it from its beginning.
  Start(true, 0);
}

void UISkeletonPlayer::Pause() {
  if (skeleton()) m_animPlayer->SetTimeScale(0);
}

void UISkeletonPlayer::Resume() {
  if (skeleton()) m_animPlayer->SetTimeScale(1);
}

void UISkeletonPlayer::SetToSetupPose() {
  if (!skeleton()) return;
  skeleton()->SetToSetupPose();
  m_animPlayer->SetVerticesDirty();
}

float UISkeletonPlayer::GetAnimationDuration(int index) const {
  return index >= 0 && index < std::ssize(m_aniNameList) ? GetAnimationDuration(m_aniNameList[index]) : 0;
}

float UISkeletonPlayer::GetAnimationDuration(const std::string& aniName) const {
  const SkeletonData::Clip* clip = skeleton() ? skeleton()->data().FindClip(aniName) : nullptr;
  return clip ? clip->duration() : 0;
}

void UISkeletonPlayer::SetAlpha(float a) {
  if (m_animPlayer) m_animPlayer->SetAlpha(Clamp01(a));
}

void UISkeletonPlayer::DoFade(float a, float time, Ease ease) {
  TweenFade(m_animPlayer, a, time).SetEase(ease);
}

kit::Node kit::Animated(const SkeletonData& data, float size) {
  Node node = Node("animated").Size(size).With<SkeletonGraphic>([&data](SkeletonGraphic& graphic) {
    // The graphic and its data come before the player, which looks for the skeleton when it wakes.
    graphic.SetSkeletonData(data);
    graphic.SetRaycastTarget(false);
  });
  return node.With<UISkeletonPlayer>();
}

}  // namespace hueloom
