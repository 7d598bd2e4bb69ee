// Slanted bands of light that cross a graphic from left to right as the tween factor goes from 0 to 1.
uniform float _FlowLightTweenFactor;
uniform vec4 _FlowLightColor;
uniform float _FlowLightRotateOffset;
uniform float _FlowLightSmooth;
uniform float _FlowLightOffsetX_1;
uniform float _FlowLightWidth_1;
uniform float _FlowLightOffsetX_2;
uniform float _FlowLightWidth_2;

float FlowLight() {
  float reach = abs(_FlowLightOffsetX_1) + _FlowLightWidth_1;
#ifdef USE_LAYER2
  reach = max(reach, abs(_FlowLightOffsetX_2) + _FlowLightWidth_2);
#endif
  // Far enough out that no band shows at either end of the sweep.
  reach += 0.5 + 0.5 * abs(_FlowLightRotateOffset) + _FlowLightSmooth;
  float x = v_local.x - 0.5 - (v_local.y - 0.5) * _FlowLightRotateOffset - mix(-reach, reach, _FlowLightTweenFactor);

  float distance = abs(x - _FlowLightOffsetX_1) - _FlowLightWidth_1;
#ifdef USE_LAYER2
  distance = min(distance, abs(x - _FlowLightOffsetX_2) - _FlowLightWidth_2);
#endif
  return Inside(distance, max(PixelSize(x), 2.0 * _FlowLightSmooth)) * _FlowLightColor.a;
}
