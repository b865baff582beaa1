// Reads a camera's picture. With SMOOTH it was drawn with one sample a pixel, and is blurred along its edges.
uniform sampler2D uSource;
uniform vec2 uPixelSize;

vec4 Sample(vec2 uv) { return textureLod(uSource, uv, 0.0); }

#ifdef SMOOTH
float Luma(vec4 color) { return dot(color.rgb, vec3(0.35, 0.5, 0.15)); }

// A step along an edge, in pixels, from the slope of brightness across it: where there is no edge it is nearly
// nothing, and the pixel stays as it is.
vec2 AlongEdge(vec2 slope) { return slope * (0.8 / (length(slope) + 0.012)); }

// Works on whole texels: the pixel that holds `uv` and its eight neighbours, each read once and unfiltered, as a
// software driver pays for every filtered read.
vec4 Picture(vec2 uv) {
    ivec2 last = textureSize(uSource, 0) - 1;
    ivec2 texel = clamp(ivec2(uv / uPixelSize), ivec2(0), last);
    // Beyond the picture's edge, the edge's own texels.
    ivec2 low = max(texel - 1, ivec2(0)), high = min(texel + 1, last);
    vec4 middle = texelFetch(uSource, texel, 0);
    vec4 n = texelFetch(uSource, ivec2(texel.x, high.y), 0), s = texelFetch(uSource, ivec2(texel.x, low.y), 0);
    vec4 e = texelFetch(uSource, ivec2(high.x, texel.y), 0), w = texelFetch(uSource, ivec2(low.x, texel.y), 0);
    vec4 ne = texelFetch(uSource, high, 0), sw = texelFetch(uSource, low, 0);
    vec4 nw = texelFetch(uSource, ivec2(low.x, high.y), 0), se = texelFetch(uSource, ivec2(high.x, low.y), 0);

    // The edge runs across the slope of brightness around the pixel, which is weighted to its sides' middles.
    float north = Luma(nw) + Luma(n) * 2.0 + Luma(ne), south = Luma(sw) + Luma(s) * 2.0 + Luma(se);
    float east = Luma(ne) + Luma(e) * 2.0 + Luma(se), west = Luma(nw) + Luma(w) * 2.0 + Luma(sw);
    vec2 along = AlongEdge(vec2(south - north, east - west) * 0.25);

    // The mean of two filtered reads a step either way along the edge, from the texels that they would blend.
    vec2 share = abs(along), rest = 1.0 - share;
    vec4 corners = along.x * along.y >= 0.0 ? ne + sw : nw + se;
    return middle * (rest.x * rest.y) +
           ((e + w) * (share.x * rest.y) + (n + s) * (rest.x * share.y) + corners * (share.x * share.y)) * 0.5;
}

// The same filter from filtered reads, which takes `uv` as it lies between texels: where a wave bends the picture, a
// filter on whole texels would leave steps along its edges.
vec4 BentPicture(vec2 uv) {
    vec3 corner = vec3(uPixelSize, -uPixelSize.y) * 0.5;
    vec4 around = vec4(Luma(Sample(uv + corner.xy)), Luma(Sample(uv - corner.xy)), Luma(Sample(uv + corner.xz)),
                       Luma(Sample(uv - corner.xz)));
    vec2 slopes = around.xz - around.yw;
    vec2 along = AlongEdge(vec2(slopes.y - slopes.x, slopes.y + slopes.x)) * uPixelSize;
    return (Sample(uv + along) + Sample(uv - along)) * 0.5;
}
#else
vec4 Picture(vec2 uv) { return Sample(uv); }
vec4 BentPicture(vec2 uv) { return Sample(uv); }
#endif
