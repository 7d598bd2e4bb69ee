// Adds a picture of light to a graphic, _OffsetX widths to the right of it.
@default _FlowLightTex clear
@include Include/ui.glsl
uniform sampler2D _FlowLightTex;
uniform float _FlowLightMultiplier;
uniform float _OffsetX;

void main() {
  vec2 uv = v_local.xy - vec2(_OffsetX, 0.0);
  vec4 light = texture(_FlowLightTex, uv);
  o_color = GraphicColor(v_uv);
  o_color.rgb += light.rgb * light.a * _FlowLightMultiplier * step(abs(uv.x - 0.5), 0.5);
}
