/*
 * Runs the wand button, its count, its glow and the flights of its sparks. PlayAni lays out one
 * sequence in which a spark leaves for each piece, and on landing the board completes that piece
 * and the spark returns to cacheList.
 */
#include "views/play/game_view_magic_prop_comp.h"

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/coroutine_controller.h"
#include "framework/sound/game_sound_help.h"
#include "framework/util/game_util.h"
#include "jigsaw/board/pjigsaw_controller.h"

namespace hueloom {
namespace {

constexpr float kFlightSeconds = 0.4f;
constexpr float kRingFadeSeconds = 2;

}  // namespace

void GameViewMagicPropComp::OnInit() {
  btn->onClick.Add(this, [this] {
    if (clickHandle) clickHandle();
  });
}

void GameViewMagicPropComp::SetNumTxt(int num) {
  plusIcon->SetActive(num <= 0);
  baseComp->numTxt->sceneObject()->SetActive(num > 0);
  baseComp->SetShowNum(num);
}

void GameViewMagicPropComp::SetEircleEfectActive(bool active, bool ani) {
  // A hide still pending from an earlier call would otherwise switch off a glow that was turned on
  // again within the two seconds.
  m_ringHide.Stop();
  if (active || !ani) circleEftObj->SetActive(active);
  for (ParticleSystem* emitter : circleEfts) active ? emitter->Play() : emitter->Stop();
  if (!active && ani) {
    m_ringHide = CoroutineController::DelayDoAction(kRingFadeSeconds,
                                                    Bind(this, [this] { circleEftObj->SetActive(false); }));
  }
}

void GameViewMagicPropComp::PlayAni(const std::vector<int>& ids, Action onfinish) {
  StopAni();
  if (ids.empty()) return onfinish();
  seq = Sequence(this);
  // Flights follow one another without overlap: three pieces start at 0, 0.4 and 0.8 seconds, and
  // the last lands at 1.2. AddFlight takes its spark at once, so these three need three sparks;
  // the cache only helps later calls.
  for (size_t i = 0; i < ids.size(); ++i) AddFlight(ids[i], static_cast<float>(i) * kFlightSeconds);
  seq.OnComplete(std::move(onfinish));
}

void GameViewMagicPropComp::AddFlight(int id, float startTime) {
  const Ref<Transform> spark = TakeSpark();
  const Vec2 slot = PJigsawController::Instance()->GetChunkCentexrScreenPos(id);
  seq.InsertCallback(startTime, [spark] {
    spark->sceneObject()->SetActive(true);
    GameSoundHelp::PlaySound2D("UI_Wand_Use");
  });
  seq.Insert(startTime, TweenMove(spark, GameUtil::TransformScreenPos_To_UIWorldPos(slot), kFlightSeconds));
  seq.InsertCallback(startTime + kFlightSeconds, [this, id, spark] {
    Log::Warning("complete migic id=:{}", id);
    PJigsawController::Instance()->CompleteChunkByHint(id);
    spark->sceneObject()->SetActive(false);
    cacheList.push_back(spark);
  });
}

Transform* GameViewMagicPropComp::TakeSpark() {
  if (cacheList.empty()) cacheList.push_back(m_sparkTemplate->InstantiateInactive(aniPanel)->transform());
  Transform* const spark = cacheList.front();
  cacheList.pop_front();
  spark->SetLocalPosition(Vec3(0));
  // Made after the window got its depth, so its trail borrows the glow's.
  spark->GetComponentInChildren<ParticleSystem>(true)->sortingOrder = circleEfts.front()->sortingOrder;
  return spark;
}

}  // namespace hueloom
