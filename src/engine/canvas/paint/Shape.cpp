#include "engine/canvas/paint/Shape.h"

namespace Engine {

namespace {

/// The gloss keeps this share of the body's height away from its edge, and reaches down over this much of it.
constexpr float kGlossInset = 0.06f;
constexpr float kGlossHeight = 0.5f;
constexpr float kWidestGlossInset = 7;
constexpr float kGlossNarrowing = 0.7f;

/// The share of its strength that the gloss keeps at its lower edge.
constexpr float kGlossFade = 0.15f;

/// How much faster a shaded colour gains saturation than it loses light.
constexpr float kRichness = 2;

RoundedBox GlossOn(const RoundedBox& body, float strength) {
    const Vec2 size = body.box.Size();
    const float inset = body.outline + std::min(size.y * kGlossInset, kWidestGlossInset);
    const Box2 box{{body.box.min.x + inset, body.box.max.y - size.y * kGlossHeight}, body.box.max - inset};

    // On a disc it must be narrower to stay inside, since its own corners cannot be as round.
    const float radius = std::min({body.radius, size.x / 2, size.y / 2}) - inset;
    const Vec2 narrowing(std::max(radius - box.Size().y / 2, 0.0f) * kGlossNarrowing, 0);
    return {.box = {box.min + narrowing, box.max - narrowing},
            .fill = {Color::White().WithAlpha(strength), Color::White().WithAlpha(strength * kGlossFade)},
            .radius = std::max(radius, 0.0f)};
}

}  // namespace

Color Shaded(const Color& color, float shade) {
    const float brightest = std::max({color.r, color.g, color.b, 1e-3f});
    const Color richer = Math::Lerp(color, color * color * (1 / brightest), shade * kRichness);
    return (richer * (1 - shade)).WithAlpha(color.a);
}

void Shape::Describe(Fields<Shape>& fields) {
    fields.Add("radius", &Shape::radius);
    fields.Add("flat", &Shape::flat);
    fields.Add("fill", &Shape::fill);
    fields.Add("shade", &Shape::shade);
    fields.Add("gradient", &Shape::gradient);
    fields.Add("outline", &Shape::outline);
    fields.Add("outlineColor", &Shape::outlineColor);
    fields.Add("lip", &Shape::lip);
    fields.Add("lipShade", &Shape::lipShade);
    fields.Add("gloss", &Shape::gloss);
    fields.Add("blur", &Shape::blur);
}

void Shape::Paint(Painter& painter, const Box2& box, const Color& tint) const {
    const auto orTint = [&](const std::optional<Color>& own) { return own ? own->WithAlpha(own->a * tint.a) : tint; };
    const Color color = Shaded(orTint(fill), shade);
    RoundedBox body{.box = {{box.min.x, box.min.y + lip}, box.max},
                    .fill = {Shaded(color, std::max(-gradient, 0.0f)), Shaded(color, std::max(gradient, 0.0f))},
                    .radius = radius,
                    .outline = outline,
                    .outlineColor = orTint(outlineColor),
                    .blur = blur};

    if (flat != Side::None) {
        // The round corners are pushed out of sight.
        body.crop = Box2{{-INFINITY, box.min.y}, {INFINITY, box.max.y}};
        const float overhang = radius + outline;
        flat == Side::Top ? body.box.max.y += overhang : body.box.min.y -= overhang;
    }
    if (lip > 0) {
        const Color edge = Shaded(outline > 0 && !outlineColor ? tint : color, lipShade);
        const float seam = body.box.min.y + std::min(radius, body.box.Size().y / 2);
        painter.DrawRounded({.box = {box.min, {box.max.x, body.box.max.y - lip}},
                             .fill = edge,
                             .radius = radius,
                             .crop = Box2{Vec2(-INFINITY), {INFINITY, seam}}});
    }
    painter.DrawRounded(body);
    if (gloss > 0) painter.DrawRounded(GlossOn(body, gloss * tint.a));
}

bool Shape::Covers(Vec2 size, Vec2 point) const {
    const Vec2 half = size * 0.5f;
    if (flat == (point.y > half.y ? Side::Top : Side::Bottom)) return true;
    const float corner = std::min({radius, half.x, half.y});
    return glm::length(glm::max(glm::abs(point - half) - half + corner, 0.0f)) <= corner;
}

}  // namespace Engine
