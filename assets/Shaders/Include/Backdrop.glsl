// The colour behind everything. The sky shows it and the fog fades to it, so that things sink without an outline.
uniform vec3 uSkyColor;
uniform vec3 uFogColor;
uniform vec3 uHazeColor;
uniform vec2 uHazeCentre;
uniform vec2 uPixelSize;

vec3 Backdrop(vec2 pixel) {
    vec2 uv = pixel * uPixelSize;
    vec2 away = (uv - uHazeCentre) * vec2(0.9, 1.7);
    float haze = max(1.0 - dot(away, away), 0.0);
    float dither = fract(dot(pixel, vec2(0.7548777, 0.5698403))) - 0.5;
    return mix(uFogColor, uSkyColor, uv.y) + uHazeColor * haze * haze + dither / 255.0;
}
