// Shows the stretch of a graphic between two fractions of a rectangle of the canvas.
@include Include/ui.glsl
uniform float _StartValue;
uniform float _EndValue;
uniform vec4 _Rect;  // The bottom left and top right corners.

void main() {
  vec2 at = (v_canvas - _Rect.xy) / (_Rect.zw - _Rect.xy);
#ifdef _DIRECTION_VERTICLE
  float along = at.y;
#else
  float along = at.x;
#endif
  float pixel = PixelSize(along);
  o_color = GraphicColor(v_uv);
  o_color.a *= max(Inside(along - _EndValue, pixel) - Inside(along - _StartValue, pixel), 0.0);
}
