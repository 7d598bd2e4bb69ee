float Luminance(vec3 color) {
  return dot(color, vec3(0.299, 0.587, 0.114));
}

#ifdef USE_COLOR_REPLACEMENT
uniform sampler2D _ColorReplacementTex;
#endif

// Looks the colour's luminance up in a ramp that runs from dark at the left to light at the right.
vec4 ReplaceColor(vec4 color) {
#ifdef USE_COLOR_REPLACEMENT
  color.rgb = textureLod(_ColorReplacementTex, vec2(Luminance(color.rgb), 0.5), 0.0).rgb;
#endif
  return color;
}
