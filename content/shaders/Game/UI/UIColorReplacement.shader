// Recolours a graphic through a ramp.
@include Include/ui.glsl
@include Include/ui_color.glsl

void main() {
  o_color = ReplaceColor(GraphicColor(v_uv));
}
