// Bright, toy-like shading. Variants: SHADOWS (reads the shadow map), SOFT_SHADOWS (reads it three times, for a
// softer edge), LAMPS (point and spot lights), CLEAR_OF_FOG (for what lies wholly above where fog begins).
centroid VARYING vec3 vNormal;
centroid VARYING vec4 vColor;
#ifndef CLEAR_OF_FOG
centroid VARYING float vClearness;  // of fog: 1 from where it begins up, 0 from where it hides everything down
#endif
flat VARYING vec4 vFlash;
flat VARYING vec2 vShares;  // sunlight, opacity
#ifdef SHADOWS
VARYING vec3 vShadow;
#endif
#ifdef LAMPS
centroid VARYING vec3 vWorld;
flat VARYING vec4 vLamps;
#endif

uniform vec2 uFogRange;  // the heights where fog begins and where it hides everything

#ifdef VERTEX
#include "Joints"

uniform sampler2D uSwatches;
uniform mat4 uWorldToShadow;
uniform float uShadowOffset;

void main() {
    int record = int(aRecord + 0.5);
    vec4 tint = RecordTexel(record, 0);
    int reach = int(RecordTexel(record, 2).x + 0.5);

    mat3x4 rows = JointRows();
    vec3 world = vec4(aPosition, 1.0) * rows;
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vNormal = normalize(vec4(aNormal / max(squaredScale, 1e-8), 0.0) * rows);

    // Nothing shows below the fog, so tall columns are cut off there instead of being shaded all the way down.
    world.y = max(world.y, uFogRange.y);
#ifndef CLEAR_OF_FOG
    vClearness = (world.y - uFogRange.y) / (uFogRange.x - uFogRange.y);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);

    int swatch = int(aIds.y * 255.0 + 0.5);
    vec3 painted = texelFetch(uSwatches, ivec2(clamp(swatch, 1, textureSize(uSwatches, 0).x) - 1, 0), 0).rgb;
    vColor = vec4(aColor.rgb * tint.rgb * (swatch > 0 ? painted : vec3(1.0)), aColor.a);
    vFlash = RecordTexel(record, 1);
    vShares = vec2(float(reach & 1), tint.a);
#ifdef SHADOWS
    vShadow = (uWorldToShadow * vec4(world + vNormal * uShadowOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef LAMPS
    vWorld = world;
    vLamps = vec4((ivec4(reach) >> ivec4(1, 2, 3, 4)) & 1);
#endif
}
#else
#include "Backdrop"

uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uHighlight;  // the normal that mirrors the sun into the camera
uniform vec3 uToCamera;
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;
uniform vec4 uFinish;  // gloss, bevel light, rim light, glow
uniform float uGlowInAlpha;
out vec4 oColor;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowSpread;

float Sunlit() {
#ifdef SOFT_SHADOWS
    vec3 reads = vec3(texture(uShadowMap, vShadow + vec3(1.0, 0.0, 0.0) * uShadowSpread),
                      texture(uShadowMap, vShadow + vec3(-0.5, 0.87, 0.0) * uShadowSpread),
                      texture(uShadowMap, vShadow + vec3(-0.5, -0.87, 0.0) * uShadowSpread));
    float lit = dot(reads, vec3(1.0 / 3.0));
#else
    // One filtered read, which leaves an edge of about a pixel at a phone's size.
    float lit = texture(uShadowMap, vShadow);
#endif
    vec2 edge = abs(vShadow.xy - 0.5);
    float inMap = clamp((0.5 - max(edge.x, edge.y)) * 40.0, 0.0, 1.0);
    return mix(1.0, lit, inMap);
}
#else
float Sunlit() { return 1.0; }
#endif

#ifdef LAMPS
uniform int uLampCount;
uniform vec4 uLampPlaces[4];  // w: 1 / range squared
uniform vec4 uLampCones[4];   // the axis and the cosine of the half angle, both scaled by the edge's hardness
uniform vec4 uLampColors[4];

vec3 Lamplight(vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLampPlaces[i].xyz - vWorld;
        float reach = max(1.0 - dot(toLamp, toLamp) * uLampPlaces[i].w, 0.0);
        toLamp = normalize(toLamp);
        float cone = clamp(-dot(toLamp, uLampCones[i].xyz) - uLampCones[i].w, 0.0, 1.0);
        light += uLampColors[i].rgb * vLamps[i] * reach * reach * cone * max(dot(normal, toLamp) * 0.7 + 0.3, 0.0);
    }
    return light;
}
#else
vec3 Lamplight(vec3 normal) { return vec3(0.0); }
#endif

void main() {
    // A bevel runs between the normals of two faces, so its blended normal is short.
    float normalLength = length(vNormal);
    vec3 normal = vNormal / normalLength;
    float bevel = clamp((0.9 - normalLength) * 7.0, 0.0, 1.0);

    float facing = dot(normal, uToSun);
    float sun = smoothstep(-0.2, 0.85, facing) * Sunlit() * vShares.x;
    vec3 light = mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) + uSunColor * sun + Lamplight(normal);
    vec3 color = vColor.rgb * light;

    float shine = smoothstep(0.955, 0.985, dot(normal, uHighlight)) * sun * uFinish.x;
    float grazing = 1.0 - abs(dot(normal, uToCamera));
    float upward = clamp(normal.y + 0.45, 0.0, 1.0);
    float sheen = (bevel * uFinish.y * (0.35 + sun) + grazing * grazing * grazing * uFinish.z) * upward;
    color += mix(vColor.rgb, vec3(1.0), 0.55) * sheen + shine;

    float glow = min(vColor.a + uFinish.w, 1.0);
    float hot = 1.0 - grazing;
    color = mix(color, vColor.rgb + hot * hot * 0.22, glow);
    color = mix(min(color, 1.0), vFlash.rgb, vFlash.a);

#ifdef CLEAR_OF_FOG
    float clear = 1.0;
#else
    float clear = clamp(vClearness, 0.0, 1.0);
    clear *= clear * (2.0 - clear);
    color = mix(Backdrop(gl_FragCoord.xy), color, clear);
#endif
    oColor = vec4(color, mix(1.0, max(glow, vFlash.a * 0.5) * clear, uGlowInAlpha)) * vShares.y;
}
#endif
