// Rubs out the glow inside a piece, and a pixel beyond so that none is left in the seams.
@vertex
@include Jigsaw_poly/rim.glsl
void main() {
  gl_Position = ClipPosition(a_position);
}

@fragment
void main() {
  o_color = vec4(0.0);
}
