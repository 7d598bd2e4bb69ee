// A cropped picture with rounded corners.
@default _TexSampleST 1 1 0 0
@default _Aspect 1 1 1 1
@include Include/ui.glsl
@include Include/ui_corners.glsl
uniform vec4 _TexSampleST;
uniform vec4 _Aspect;

void main() {
  vec2 size = BoxSize(_Aspect.x);
  o_color = GraphicColor(v_uv * _TexSampleST.xy + _TexSampleST.zw);
  o_color.a *= BoxCoverage(size, BoxDistance(size, 0.0));
}
