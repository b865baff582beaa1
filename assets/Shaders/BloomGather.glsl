// Shrinks the scene to a quarter, keeping only what glows.
#include "Screen"

#ifdef FRAGMENT
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 oColor;

vec4 Glow(vec2 offset) {
    vec4 scene = texture(uSource, vUv + offset * uStep);
    return vec4(scene.rgb, 1.0) * scene.a;
}

void main() { oColor = (Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1))) * 0.25; }
#endif
