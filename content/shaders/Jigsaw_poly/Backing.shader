// The card that the picture lies on, with its shadow and the line around the picture. The uv is the position
// in board units.
@blend alpha

@fragment
uniform vec2 _HalfSize;
uniform vec4 _Color;
uniform vec4 _Ink;
uniform vec4 _ShadowColor;

float BoxDistance(vec2 point, float grow, float radius) {
  vec2 outside = abs(point) - _HalfSize - grow + radius;
  return length(max(outside, 0.0)) + min(max(outside.x, outside.y), 0.0) - radius;
}

void main() {
  const float kMargin = 0.17;
  const float kLineWidth = 0.02;
  float pixel = fwidth(v_uv.x);
  float card = clamp(0.5 - BoxDistance(v_uv, kMargin, 0.2) / pixel, 0.0, 1.0);
  float line = clamp(0.5 - BoxDistance(v_uv, kLineWidth, kLineWidth) / pixel, 0.0, 1.0);
  float shadow = 1.0 - smoothstep(-0.16, 0.2, BoxDistance(v_uv + vec2(0.0, 0.06), kMargin, 0.2));
  float alpha = mix(shadow * _ShadowColor.a, 1.0, card);
  o_color = vec4(mix(_ShadowColor.rgb, mix(_Color.rgb, _Ink.rgb, line), card / max(alpha, 0.001)), alpha);
}
