// Takes the colour out of a graphic.
@include Include/ui.glsl
@include Include/ui_color.glsl

void main() {
  o_color = GraphicColor(v_uv);
  o_color.rgb = vec3(Luminance(o_color.rgb));
}
