#include "app/launch/loading_img.h"

#include <cmath>

#include "engine/core/frames.h"
#include "engine/core/time.h"

namespace hueloom {
namespace {

// Degrees a second.
constexpr float kMiddleSpeed = 50;
constexpr float kBigSpeed = 30;
// After this long both have made whole turns.
constexpr float kPeriod = 36;

}  // namespace

void loading_Img::OnEnable() {
  Frames::Next();
}

void loading_Img::Update() {
  m_elapsed = std::fmod(m_elapsed + Time::deltaTime(), kPeriod);
  image_middle->transform()->SetLocalEulerAngles({0, 0, -kMiddleSpeed * m_elapsed});
  image_big->transform()->SetLocalEulerAngles({0, 0, -kBigSpeed * m_elapsed});
  Frames::Next();
}

}  // namespace hueloom
