// Sweeps bands of light over a graphic.
@include Include/ui.glsl
@include Include/ui_flow_light.glsl

void main() {
  o_color = GraphicColor(v_uv);
#ifdef USE_BLEND_ADD
  o_color.rgb += _FlowLightColor.rgb * FlowLight();
#else
  o_color.rgb = mix(o_color.rgb, _FlowLightColor.rgb, FlowLight());
#endif
}
