// Shows a sector of a graphic.
@include Include/ui.glsl
@include Include/ui_fill.glsl

void main() {
  float inside = Inside(AngleOutsideArc() * distance(v_canvas, _FillCenter.xy), PixelSize(v_canvas.x));
  o_color = GraphicColor(v_uv);
  // The ends of a full or an empty arc meet, and would leave a hairline.
  o_color.a *= _FillAmount >= 1.0 ? 1.0 : (_FillAmount <= 0.0 ? 0.0 : inside);
}
