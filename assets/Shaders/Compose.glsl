// Bends the scene under shock waves and adds its bloom.
#include "Screen"

#ifdef FRAGMENT
#include "Picture"

uniform sampler2D uBloom;
uniform float uBloomStrength;
uniform float uAspect;
uniform int uWaveCount;
uniform vec4 uWaves[4];       // centre, then radius and width in screen heights
uniform vec4 uWavePushes[4];  // x: how far the crest moves the picture
out vec4 oColor;

void main() {
    vec2 uv = vUv;
    float crests = 0.0;
    for (int i = 0; i < uWaveCount; ++i) {
        vec2 away = (vUv - uWaves[i].xy) * vec2(uAspect, 1.0);
        float radius = max(length(away), 1e-4);
        float across = clamp((radius - uWaves[i].z) / uWaves[i].w, -1.0, 1.0);
        float push = (1.0 - across * across) * (1.0 - across * across) * uWavePushes[i].x;
        uv -= away / radius * push / vec2(uAspect, 1.0);
        crests += push;
    }

    vec4 scene = crests > 0.0 ? BentPicture(uv) : Picture(vUv);
    // Light alone would turn a pale floor white, so a halo also dyes what it covers.
    vec4 bloom = texture(uBloom, vUv) * uBloomStrength * (1.0 - scene.a * 0.8);
    oColor = vec4(scene.rgb * (1.0 - min(bloom.a, 1.0) * 0.7) + bloom.rgb + crests * 5.0, 1.0);
}
#endif
