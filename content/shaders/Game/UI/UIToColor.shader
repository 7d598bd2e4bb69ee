// Blends a graphic towards one colour, keeping its shape.
@include Include/ui.glsl
uniform vec4 _ToColor;
uniform float _ToColorAmount;

void main() {
  o_color = GraphicColor(v_uv);
  o_color.rgb = mix(o_color.rgb, _ToColor.rgb, _ToColorAmount);
}
