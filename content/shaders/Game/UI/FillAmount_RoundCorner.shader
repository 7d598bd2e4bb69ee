// Shows an arc of a ring, with round ends. Radii are fractions of half the graphic's width.
@include Include/ui.glsl
@include Include/ui_fill.glsl
uniform float _OuterRadius;
uniform float _InnerRadius;
uniform float _EPS;

void main() {
  float pixel = 2.0 * PixelSize(v_local.x);
  float radius = distance(v_canvas, _FillCenter.xy) * pixel / PixelSize(v_canvas.x);
  float middle = 0.5 * (_OuterRadius + _InnerRadius);
  float angle = max(AngleOutsideArc(), 0.0);
  float fromArc = distance(radius * vec2(cos(angle), sin(angle)), vec2(middle, 0.0));
  o_color = GraphicColor(v_uv);
  o_color.a *= Inside(fromArc - 0.5 * abs(_OuterRadius - _InnerRadius), max(pixel, _EPS)) * sign(_FillAmount);
}
