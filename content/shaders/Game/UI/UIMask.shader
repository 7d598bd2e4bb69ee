// Cuts a window out of a graphic.
@include Include/ui.glsl
uniform vec4 _RectMask;  // Left, right, up and down, in fractions of the screen.

void main() {
  vec2 at = gl_FragCoord.xy * _ScreenParams.zw;
  vec2 within = step(_RectMask.xw, at) * step(at, _RectMask.yz);
  o_color = GraphicColor(v_uv);
  o_color.a *= 1.0 - within.x * within.y;
}
