#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace hueloom {

void Image::SetSprite(Sprite* sprite) {
  if (ChangeMesh(m_sprite, sprite)) HoldTexture();
}

void Image::SetSprite(std::string_view name) {
  SetSprite(Assets::GetSprite(std::string(name)));
}

void Image::SetNativeSize() {
  if (m_sprite) rectTransform()->SetSize(m_sprite->rect().size());
}

void Image::SetFillMethod(FillMethod method, bool reversed) {
  ChangeMesh(m_fillMethod, method);
  ChangeMesh(m_fillReversed, reversed);
}

UiShading Image::shading() const {
  if (!isShaped() || isSliced()) return Graphic::shading();
  return m_sprite ? UiShading::ShapedPicture : UiShading::Shape;
}

Rect Image::opaqueRect() const {
  if (m_sprite || color().a < 1 || m_stroke > 0 || m_fillAmount < 1) return {};
  const Rect area = rectTransform()->rect();
  // A band between the corners: wide rather than tall, as most of what it can hide spans the screen's width.
  const float low = area.y + std::max(m_radii[0], m_radii[3]);
  const float high = area.yMax() - std::max(m_radii[1], m_radii[2]);
  return high > low ? Rect{area.x, low, area.width, high - low} : Rect{};
}

Rect Image::DrawnArea() const {
  const Rect area = rectTransform()->rect();
  if (!m_preserveAspect || !m_sprite) return area;
  const Vec2 ratio = area.size() / m_sprite->rect().size();
  const Vec2 half = m_sprite->rect().size() * std::min(ratio.x, ratio.y) / 2.0f;
  return Rect::FromMinMax(area.center() - half, area.center() + half);
}

Rect Image::FilledPart(const Rect& area) const {
  const RectAxis axis = m_fillMethod == FillMethod::Horizontal ? kHorizontal : kVertical;
  const float missing = area.size()[axis] * (1 - m_fillAmount);
  Vec2 low = area.min();
  Vec2 high = area.max();
  if (m_fillReversed) {
    low[axis] += missing;
  } else {
    high[axis] -= missing;
  }
  return Rect::FromMinMax(low, high);
}

// As long as the filled part, but never shorter than its round ends: a stub narrower than its own thickness
// would stick out of the full bar's rounded end. The ends fit the whole rectangle, unless it is itself the
// filled part of a longer bar.
Rect Image::ShortenedPart(const Rect& area) const {
  const RectAxis axis = m_fillMethod == FillMethod::Horizontal ? kHorizontal : kVertical;
  const float half = area.size()[1 - axis] / 2;
  const float start =
      axis == kHorizontal ? std::max(m_radii[0], m_radii[1]) : std::max(m_radii[0], m_radii[3]);
  const float end = axis == kHorizontal ? std::max(m_radii[2], m_radii[3]) : std::max(m_radii[1], m_radii[2]);
  const float rounded = std::min(start, half) + std::min(end, half);
  const float ends = m_cutFromBar ? rounded : std::min(rounded, area.size()[axis]);
  Rect part = FilledPart(area);
  if (part.size()[axis] >= ends) return part;
  Vec2 low = part.min();
  Vec2 high = part.max();
  if (m_fillReversed) {
    low[axis] = high[axis] - ends;
  } else {
    high[axis] = low[axis] + ends;
  }
  return Rect::FromMinMax(low, high);
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  // A bar of plain colour gets shorter instead of being cut, so that its end stays round; only a stub shorter
  // than its round ends is cut from the shortest bar that has them.
  const bool shortened = !m_sprite && m_fillMethod != FillMethod::Radial360;
  const Rect drawn = DrawnArea();
  const Rect area = shortened ? ShortenedPart(drawn) : drawn;
  if (area.isEmpty() || m_fillAmount <= 0 || (m_cutFromBar && FilledPart(drawn).isEmpty())) return;
  const bool cut = (m_fillAmount < 1 || m_cutFromBar) && (!shortened || area != FilledPart(drawn));

  const Rect uv = m_sprite ? m_sprite->uvRect() : Rect{0, 0, 1, 1};
  if (isSliced()) {
    AddSlices(mesh, area);
  } else if (isShaped()) {
    if (hasShadow()) AddShadow(mesh, area);
    RoundedRect{area, m_radii, m_stroke}.AddTo(mesh, Color32::From(color()), uv);
  } else {
    mesh.AddQuad(area, Color32::From(color()), uv);
  }
  if (cut) ClipToFill(mesh, drawn);
}

void Image::AddShadow(VertexHelper& mesh, const Rect& area) const {
  RoundedRect shadow{Rect::FromMinMax(area.min() + m_shadow.offset, area.max() + m_shadow.offset), m_radii};
  shadow.blur = m_shadow.blur;
  shadow.hollow = glm::length(m_shadow.offset) + 2;
  shadow.AddTo(mesh, Color32::From(m_shadow.color.WithAlpha(m_shadow.color.a * color().a)));
}

void Image::AddSlices(VertexHelper& mesh, const Rect& area) const {
  const Vec2 low(m_sprite->border().x, m_sprite->border().y);
  const Vec2 high(m_sprite->border().z, m_sprite->border().w);
  // Borders that do not fit shrink together.
  const Vec2 fit = glm::min(area.size() / glm::max(low + high, Vec2(1)), Vec2(1));
  const Rect uv = m_sprite->uvRect();
  const Vec2 texel = uv.size() / m_sprite->rect().size();
  const Vec2 cuts[] = {area.min(), area.min() + low * fit, area.max() - high * fit, area.max()};
  const Vec2 uvCuts[] = {uv.min(), uv.min() + low * texel, uv.max() - high * texel, uv.max()};

  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const Vec2* at) {
        return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
      };
      if (!cell(cuts).isEmpty()) mesh.AddQuad(cell(cuts), Color32::From(color()), cell(uvCuts));
    }
  }
}

void Image::ClipToFill(VertexHelper& mesh, const Rect& area) const {
  const float sign = m_fillReversed ? -1 : 1;
  if (m_fillMethod != FillMethod::Radial360) {
    const Rect filled = FilledPart(area);
    const Vec2 direction = m_fillMethod == FillMethod::Horizontal ? Vec2(sign, 0) : Vec2(0, sign);
    mesh.ClipToHalfPlane(m_fillReversed ? filled.min() : filled.max(), -direction);
    return;
  }

  // Past a half turn the wedge is not convex, so each half is cut on its own.
  const float angle = m_fillAmount * 2 * kPi;
  const Vec2 behindHand(-sign * std::cos(angle), std::sin(angle));
  VertexHelper secondHalf = mesh;
  mesh.ClipToHalfPlane(area.center(), {sign, 0});
  if (angle < kPi) {
    mesh.ClipToHalfPlane(area.center(), behindHand);
  } else {
    secondHalf.ClipToHalfPlane(area.center(), {-sign, 0});
    secondHalf.ClipToHalfPlane(area.center(), behindHand);
    mesh.Append(secondHalf);
  }
}

}  // namespace hueloom
