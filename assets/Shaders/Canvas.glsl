// What the canvas draws: a SHAPE, a PICTURE or a GLYPH, each with or without an EFFECT. A glyph's FIELD may be a whole
// text's, which needs no depth for itself; to MARK it draws only depth, where it is opaque.
// Colours arrive premultiplied.
VARYING vec2 vUv;
VARYING vec4 vColor;
#if defined(SHAPE) || defined(GLYPH)
flat VARYING vec4 vForm;
#endif
#if defined(SHAPE) || defined(GLYPH)
flat VARYING vec4 vOutlineColor;
#endif

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aForm;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in float aDepth;
uniform vec2 uSurface;

void main() {
    vUv = aUv;
    vColor = aColor;
#if defined(SHAPE) || defined(GLYPH)
    vForm = aForm;
#endif
#if defined(SHAPE) || defined(GLYPH)
    vOutlineColor = aOutlineColor;
#endif
    gl_Position = vec4(aPosition / uSurface * 2.0 - 1.0, aDepth, 1.0);
}
#else
uniform sampler2D uTexture;
uniform vec4 uEffect;  // Grey, glow, and the middle and reach of the shine.
out vec4 oColor;
#if defined(GLYPH) && !defined(FIELD)
uniform float uInkLift;
bool inked;
#endif

vec4 Paint() {
#if defined(SHAPE)
    vec2 beyond = abs(vUv) - vForm.xy;
    float depth = vForm.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    return mix(vOutlineColor, vColor, clamp(depth - vForm.w + 0.5, 0.0, 1.0)) * smoothstep(-0.5, 0.5, depth);
#elif defined(GLYPH)
    // The glyph over its border, which is clear when it has none.
    float field = texture(uTexture, vUv).r;
    vec4 fill = vColor * clamp((field - vForm.x) * vForm.y + 0.5, 0.0, 1.0);
#ifndef FIELD
    inked = fill.a > 0.0;
#endif
    return fill + vOutlineColor * clamp((field - vForm.z) * vForm.y + 0.5, 0.0, 1.0) * (1.0 - fill.a);
#else
    return vColor * texture(uTexture, vUv);
#endif
}

void main() {
    oColor = Paint();
#ifdef MARK
    // Marks in depth only where it hides all that lies behind it.
    if (oColor.a < 254.5 / 255.0) discard;
#endif
#if defined(GLYPH) && !defined(FIELD)
    // Where a target keeps depth, the ink stands half a step in front of the rest of its graphic, so that the borders
    // of the glyphs after it stay behind it.
    gl_FragDepth = gl_FragCoord.z - (inked ? uInkLift : 0.0);
#endif
#ifdef EFFECT
    // The grey is cool and a little dark, to sit in the palette.
    vec3 grey = dot(oColor.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.66, 0.69, 0.8);
    float offBand = abs(gl_FragCoord.x + gl_FragCoord.y * 0.5 - uEffect.z) / max(uEffect.w, 0.001);
    float light = min(uEffect.y * 0.09 + 0.65 * (1.0 - smoothstep(0.0, 1.0, offBand)), 1.0);
    oColor.rgb = mix(mix(oColor.rgb, grey, uEffect.x), vec3(oColor.a), light);
#endif
}
#endif
