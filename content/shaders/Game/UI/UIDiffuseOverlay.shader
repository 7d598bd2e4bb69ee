// Spreads a second picture over a graphic from a point; at an amount of 1 it covers all of it.
@include Include/ui.glsl
uniform sampler2D _OverlayTex;
uniform vec4 _CenterPos;
uniform float _Amount;

const float kFeather = 0.06;

void main() {
  float farthest = length(max(_CenterPos.xy, 1.0 - _CenterPos.xy));
  float front = _Amount * (farthest + kFeather);
  float spread = 1.0 - smoothstep(front - kFeather, front, distance(v_local.xy, _CenterPos.xy));
  vec4 overlay = texture(_OverlayTex, v_local.xy);
  o_color = GraphicColor(v_uv);
  o_color.rgb = mix(o_color.rgb, overlay.rgb, overlay.a * spread);
}
