// A cropped picture with rounded corners, and optionally an outline, a vignette and replaced colours.
@default _TexSampleST 1 1 0 0
@default _Aspect 1 1 1 1
@include Include/ui.glsl
@include Include/ui_corners.glsl
@include Include/ui_color.glsl
uniform vec4 _TexSampleST;
uniform vec4 _Aspect;
uniform float _InnerSize;
uniform float _OutlineSize;
uniform vec4 _OutlineColor;
uniform float _MaskAmount;
uniform float _MaskSmooth;
uniform vec4 _MaskColor;

void main() {
  vec2 size = BoxSize(_Aspect.x);
  float distance = BoxDistance(size, _InnerSize);
  o_color = ReplaceColor(GraphicColor(v_uv * _TexSampleST.xy + _TexSampleST.zw));
#ifdef USE_CIRCLE_MASK
  // The picture shows inside a circle that reaches the corners at an amount of 1.
  float beyond = length((v_local.xy - 0.5) * size) / length(0.5 * size) - _MaskAmount;
  float masked = 1.0 - Inside(beyond, max(BoxPixel(size), _MaskSmooth));
  o_color.rgb = mix(o_color.rgb, _MaskColor.rgb, masked * _MaskColor.a);
#endif
#ifdef USE_OUTLINE
  float outline = 1.0 - Inside(distance + _OutlineSize, BoxPixel(size));
  o_color = mix(o_color, vec4(_OutlineColor.rgb, v_color.a), outline * _OutlineColor.a);
#endif
  o_color.a *= BoxCoverage(size, distance);
}
