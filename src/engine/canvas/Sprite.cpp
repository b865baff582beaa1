/*
 * Turns a path, a content document or raw pixels into an image that can be painted, sliced or read
 * back. Loading a vector picture records just its file, size, name and colours; drawing later asks
 * SpriteAtlas for a region at the size that is needed, while ReadPixels rasterises at native size.
 * Paint tries the shape first, then the picture, and falls back to a plain rectangle. PaintSliced
 * builds on the same atlas lookup, and hands anything without a picture or a border to Paint.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/paint/SpriteAtlas.h"
#include "engine/canvas/paint/VectorPicture.h"

namespace Engine {

namespace {

constexpr std::string_view kIconPrefix = "icon:";
constexpr float kIconSize = 256;

/// Icons darken a little towards the bottom, which lifts them off their plates.
constexpr float kIconGradient = 0.1f;

// Keeps what lies between the last separator and the first dot after it: "UI/Art/Star.svg" gives
// "Star" and "UI/Shapes#Button" gives "Button". Without a separator npos + 1 wraps to 0, so
// nothing is cut from the front.
std::string_view LastName(std::string_view path) {
    path.remove_prefix(path.find_last_of("/#:") + 1);
    return path.substr(0, path.find('.'));
}

/// Where a span is cut to leave its two borders.
std::array<float, 4> Slices(float min, float max, float low, float high) {
    // A span from 0 to 100 with borders of 10 and 20 gives 0, 10, 80, 100.
    return {min, min + low, max - high, max};
}

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Shorthand("picture", &Sprite::ReadPicture);
    fields.Add("shape", &Sprite::m_Shape);
    fields.Add("name", &Sprite::m_Name);
    fields.Add("size", &Sprite::m_Size);
    fields.Add("pixelsPerUnit", &Sprite::m_PixelsPerUnit);
    fields.Add("border", &Sprite::m_Border);
    fields.Add("tint", &Sprite::m_Tint);
    fields.Add("gradient", &Sprite::m_Gradient);
}

Shared<Sprite> Sprite::FromPath(std::string_view path) {
    const auto sprite = MakeShared<Sprite>();
    // Searches for ".svg" anywhere instead of at the end, because a tint may follow it, as in
    // "UI/Art/Star.svg|primary".
    if (path.starts_with(kIconPrefix) || path.find(".svg") != path.npos) {
        sprite->LoadPicture(path);
    } else {
        // Set before the document is read, so that a "name" field can replace it, and LoadPicture,
        // which fills in an empty name only, leaves the entry's name alone.
        sprite->m_Name = LastName(path);
        Reader(Assets::Document(path), {.source = std::string(path)}).Into(*sprite);
    }
    return sprite;
}

Asset<Sprite> Sprite::FromPixels(Bitmap pixels, const Insets& border, float pixelsPerUnit) {
    const Asset<Sprite> sprite = MakeShared<Sprite>();
    // Taken before the bitmap is moved from.
    sprite->m_Size = Vec2(pixels.width, pixels.height);
    sprite->m_Pixels = std::move(pixels);
    sprite->m_Border = border;
    sprite->m_PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void Sprite::ReadPicture(const Reader& reader) {
    const std::string& source = reader.Text();
    try {
        LoadPicture(source);
    } catch (const ContentError& error) {
        // FromPath calls LoadPicture directly, so there the ContentError reaches the caller
        // without this detour.
        reader.Fail(error.what());
    }
}

void Sprite::LoadPicture(std::string_view source) {
    // The tint has to come off first, since the name, the file and the size are all worked out
    // from what is left: "icon:crossbow|primary" goes on as "icon:crossbow". Without a bar the
    // tint keeps its value.
    if (const size_t bar = source.find('|'); bar != source.npos) {
        const std::optional<Color> tint = Color::Parse(source.substr(bar + 1));
        if (!tint) throw ContentError(fmt::format("\"{}\" is no colour", source.substr(bar + 1)));
        m_Tint = *tint;
        source = source.substr(0, bar);
    }
    if (m_Name.empty()) m_Name = LastName(source);

    if (source.starts_with(kIconPrefix)) {
        m_VectorFile = fmt::format("Icons/{}.svg", source.substr(kIconPrefix.size()));
        // Checked while loading, so that a misspelt icon fails here and not when it is first
        // drawn.
        if (!Assets::Exists(m_VectorFile)) throw ContentError(fmt::format("{}: no such icon", source));
        m_Size = Vec2(kIconSize);
        m_Gradient = kIconGradient;
    } else {
        m_VectorFile = source;
        m_Size = VectorPicture::SizeOf(source);
    }
}

Bitmap Sprite::Rasterise(Vec2i size) const {
    return VectorPicture::Rasterise(m_VectorFile, size);
}

Bitmap Sprite::ReadPixels() const {
    const Vec2i size = m_Size;
    if (!m_VectorFile.empty()) return Rasterise(size);
    if (!m_Shape) return m_Pixels;

    Bitmap silhouette(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Bitmap rows run against the shape's y axis, so the row is flipped, and the added
            // half samples the middle of the pixel. With a height of 4, row 0 tests y = 3.5.
            if (m_Shape->Covers(m_Size, Vec2(x, size.y - 1 - y) + 0.5f)) silhouette.At(x, y) = {255, 255, 255, 255};
        }
    }
    return silhouette;
}

Gradient Sprite::GradientOf(const Color& color) const {
    // The first colour belongs to the top edge and the second to the bottom one; PaintSliced
    // relies on this order.
    return {color * m_Tint, Shaded(color * m_Tint, m_Gradient)};
}

void Sprite::Paint(Painter& painter, const Box2& box, const Color& color) const {
    if (m_Shape) return m_Shape->Paint(painter, box, color * m_Tint);
    if (!HasPicture()) return painter.DrawRect(box, GradientOf(color));

    const SpriteAtlas::Region& region = SpriteAtlas::Get().Find(*this, box.Size() * painter.RestScale());
    painter.DrawPicture(*region.page, box, region.uv, GradientOf(color));
}

void Sprite::PaintSliced(Painter& painter, const Box2& box, const Color& color, float borderScale) const {
    if (!HasPicture() || m_Border == Insets()) return Paint(painter, box, color);

    // Borders that do not fit the box shrink together.
    const Vec2 fit = box.Size() / glm::max(m_Border.Total(), 1e-3f);
    // A box 40 wide with side borders that total 100 gives a fit of 0.4, so the borders take 40
    // and the middle column has no width. One scale serves both axes, which keeps the corners in
    // proportion. The floor in the divisor covers an axis without borders.
    const float scale = std::min({borderScale, fit.x, fit.y});
    // The size asked for follows the border scale and not the box, so boxes of different sizes ask
    // for the same one.
    const SpriteAtlas::Region& region = SpriteAtlas::Get().Find(*this, m_Size * borderScale * painter.RestScale());
    // How much of the uv range one native pixel takes, whatever resolution the region has.
    const Vec2 texel = region.uv.Size() / m_Size;

    const auto xs = Slices(box.min.x, box.max.x, m_Border.left * scale, m_Border.right * scale);
    const auto ys = Slices(box.min.y, box.max.y, m_Border.bottom * scale, m_Border.top * scale);
    // The uv cuts use the unshrunk border: a tight box squeezes the corners but still shows them
    // whole.
    const auto us = Slices(region.uv.min.x, region.uv.max.x, m_Border.left * texel.x, m_Border.right * texel.x);
    const auto vs = Slices(region.uv.min.y, region.uv.max.y, m_Border.bottom * texel.y, m_Border.top * texel.y);
    const Gradient whole = GradientOf(color);
    // Each row gets its own part of one gradient over the whole box, so the rows meet without a
    // step. With cuts at 0, 10, 80 and 100 the middle row runs from 0.8 at its top to 0.1 at its
    // bottom.
    const auto colorAt = [&](float y) { return whole.At(Math::InverseLerp(box.min.y, box.max.y, y)); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.DrawPicture(*region.page, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
                                {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}, {colorAt(ys[y + 1]), colorAt(ys[y])});
        }
    }
}

}  // namespace Engine
