// Rounded corners over a graphic's rectangle. Lengths are fractions of its shorter side.
uniform float _CornerRadius;  // 1 is as round as it gets.
uniform float _CornerSmooth;
uniform vec4 _CornerMaskValue;  // Bottom left, top left, top right, bottom right.

vec2 BoxSize(float aspect) {
  return aspect > 1.0 ? vec2(aspect, 1.0) : vec2(1.0, 1.0 / aspect);
}

float BoxPixel(vec2 size) {
  return PixelSize(v_local.x * size.x);
}

// To the outline, negative inside.
float BoxDistance(vec2 size, float inset) {
  vec2 p = (v_local.xy - 0.5) * size;
  float radius = _CornerRadius * (0.5 - inset);
#ifdef USE_CORNER_MASK
  vec2 side = p.x < 0.0 ? _CornerMaskValue.xy : _CornerMaskValue.wz;
  radius *= p.y < 0.0 ? side.x : side.y;
#endif
  return CornerDistance(abs(p) - 0.5 * size + inset + radius, radius);
}

// The soft edge lies inside the outline, as nothing is drawn beyond the rectangle.
float BoxCoverage(vec2 size, float distance) {
  float soft = 0.5 * _CornerSmooth;
  return Inside(distance + 0.5 * soft, max(BoxPixel(size), soft));
}
