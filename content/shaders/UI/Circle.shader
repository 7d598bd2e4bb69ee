// Shows the disc of _Radius about the rectangle's centre, or all but that disc.
@include Include/ui.glsl
uniform float _Radius;
uniform float _Smooth;
uniform float _Inversion;
uniform float _OffsetW;

void main() {
  float outside = 1.0 - Inside(length(v_local.xy - 0.5) - _Radius, max(PixelSize(v_local.x), 2.0 * _Smooth));
  o_color = GraphicColor(v_uv);
  o_color.a *= _OffsetW + _Inversion * outside;
}
