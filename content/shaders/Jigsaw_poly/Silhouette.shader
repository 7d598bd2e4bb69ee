// A piece's top in one flat colour.
@default _Color 1 1 1 1
@blend alpha

@vertex
@include Jigsaw_poly/rim.glsl
void main() {
  v_extra = a_extra;
  gl_Position = ClipPosition(a_position);
}

@fragment
uniform vec4 _Color;

void main() {
  o_color = vec4(_Color.rgb, 1.0 - max(v_extra.z, 0.0));
}
