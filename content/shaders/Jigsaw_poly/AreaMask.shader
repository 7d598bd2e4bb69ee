// The place that a slab will take, from its foot to its top, with a little room around it.
@blend alpha

@fragment
void main() {
  o_color = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.4, 1.0, v_extra.z));
}

@pass
@vertex
@include Jigsaw_poly/rim.glsl
void main() {
  v_extra = a_extra;
  gl_Position = ClipPosition(a_position);
}

@pass
@vertex
@include Jigsaw_poly/rim.glsl
uniform vec3 _FootToTop;

void main() {
  v_extra = a_extra;
  gl_Position = ClipPosition(a_position + _FootToTop);
}
