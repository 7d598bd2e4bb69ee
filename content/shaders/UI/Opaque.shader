// Large boxes of plain colour, which need no blending.
@pass
@fragment
void main() {
  o_color = v_color;
}
