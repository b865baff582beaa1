// A nine-texel Gaussian along uStep, in five filtered reads.
#include "Screen"

#ifdef FRAGMENT
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 oColor;

vec4 Pair(float offset) { return texture(uSource, vUv + uStep * offset) + texture(uSource, vUv - uStep * offset); }

void main() { oColor = texture(uSource, vUv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.070270; }
#endif
