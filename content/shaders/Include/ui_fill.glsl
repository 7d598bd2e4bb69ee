// An arc about a point of the canvas. Its start and length are turns, clockwise from the top.
uniform float _StartAmount;
uniform float _FillAmount;
uniform vec4 _FillCenter;

const float kTurn = 6.2831853;

// In radians from the nearer end of the arc, negative within it.
float AngleOutsideArc() {
  vec2 p = v_canvas - _FillCenter.xy;
  float fromMiddle = fract(atan(p.x, p.y) / kTurn - _StartAmount - 0.5 * _FillAmount + 0.5) - 0.5;
  return (abs(fromMiddle) - 0.5 * _FillAmount) * kTurn;
}
