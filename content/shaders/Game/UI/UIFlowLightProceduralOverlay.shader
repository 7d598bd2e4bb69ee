// Only the bands of light, within rounded corners: for a graphic that lies over what is to shine.
@include Include/ui.glsl
@include Include/ui_flow_light.glsl
@include Include/ui_corners.glsl
uniform float _InnerSize;

void main() {
  vec2 size = BoxSize(PixelSize(v_local.y) / PixelSize(v_local.x));
  float inside = BoxCoverage(size, BoxDistance(size, _InnerSize));
#ifdef DEBUG_CORNER
  o_color = vec4(1.0, 0.0, 1.0, 0.5 * inside);
#else
  o_color = vec4(_FlowLightColor.rgb, FlowLight() * inside * GraphicColor(v_uv).a);
#endif
}
