/*
 * Finds an installed font and opens it in two libraries: HarfBuzz shapes text with it, and
 * FreeType supplies the outlines. Get asks Fontconfig for the file and keeps the opened face;
 * Shape turns characters into placed glyphs, whose ids Outline takes to give straight edges. Both
 * libraries must open the same file and index, or an id from one would name another glyph in the
 * other. Both work in font units, and `emsPerUnit` brings their results to ems.
 */
#include "engine/text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct FontFile {
    std::string path;
    int index = 0;
};

// The match is the closest font installed, which may be of another family or weight. It throws
// only if nothing matches or the match names no file.
FontFile Locate(const std::string& family, bool bold) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcDefaultSubstitute(wanted.get());

    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("No font is installed that could stand for " + family);

    // The path belongs to the pattern, so it is copied before `match` is released. Where the
    // pattern has no index, the 0 of FontFile stands.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// Follows an outline and collects it as straight edges.
struct Pen {
    /// How far, in ems, an edge may stray from the curve that it stands for.
    static constexpr float kTolerance = 0.001f;

    float emsPerUnit = 0;
    Vec2 position;
    std::vector<Typeface::Edge> edges;

    Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    void LineTo(Vec2 end) {
        // A piece may end where the pen already is, and an edge without length is left out.
        if (end != position) edges.push_back({position, end});
        position = end;
    }

    // Cuts the cubic into equal steps of t. With n steps a chord strays by at most 0.75 * bend /
    // n², which is solved for n: a bend of 0.1 em gives the root of 75, so 9 steps. A bend of 0
    // gives 0 steps, and only the last LineTo draws.
    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        // Copied, since each LineTo moves `position` while the formula still needs the curve's
        // start.
        const Vec2 a = position;
        const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
        const int steps = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kTolerance)));
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / steps, s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // Ends on the given point itself, not on a rounded one, so that the next piece joins
        // exactly.
        LineTo(d);
    }
};

// FreeType calls these for each piece of an outline, with the Pen as `user`. A result other than 0
// would stop the walk. It closes each contour with a line of its own, so `move_to` need not.
constexpr FT_Outline_Funcs kPenStrokes = {
    .move_to =
        [](const FT_Vector* to, void* user) {
            Pen& pen = *static_cast<Pen*>(user);
            pen.position = pen.InEms(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Pen& pen = *static_cast<Pen*>(user);
            pen.LineTo(pen.InEms(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Pen& pen = *static_cast<Pen*>(user);
            // A quadratic curve equals the cubic whose inner points lie two thirds of the way from
            // each end to the control point, so CurveTo serves both.
            const Vec2 pull = 2.f * pen.InEms(control), end = pen.InEms(to);
            pen.CurveTo((pen.position + pull) / 3.f, (end + pull) / 3.f, end);
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Pen& pen = *static_cast<Pen*>(user);
            pen.CurveTo(pen.InEms(first), pen.InEms(second), pen.InEms(to));
            return 0;
        },
};

}  // namespace

struct Typeface::Handles {
    /// Owns `outlines` too.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
};

const Typeface& Typeface::Get(const std::string& family, bool bold) {
    // Not per run: a face holds nothing that a run could change.
    static std::map<std::pair<std::string, bool>, std::unique_ptr<const Typeface>> opened;
    auto& face = opened[{family, bold}];
    // If opening throws, the entry stays empty and the next call tries again.
    if (!face) {
        const FontFile file = Locate(family, bold);
        face = std::make_unique<Typeface>(file.path, file.index);
    }
    return *face;
}

Typeface::Typeface(const std::string& path, int index) : m_Handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before anything below can throw, so that a failed constructor still releases the
    // library.
    m_Handles->library.reset(library);
    if (FT_New_Face(library, path.c_str(), index, &m_Handles->outlines) != 0 || !FT_IS_SCALABLE(m_Handles->outlines))
        throw std::runtime_error("Cannot read the font " + path);
    // In a font of 2048 units to the em, an advance of 1024 becomes 0.5. Only scalable faces have
    // this number, hence the check above.
    m_Handles->emsPerUnit = 1.f / m_Handles->outlines->units_per_EM;

    // The font keeps a reference to its face, and the face to its bytes, so both locals may be
    // released here. A new font's scale is its units per em, which leaves shaped positions in font
    // units.
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), index));
    m_Handles->shaper.reset(hb_font_create(face.get()));
}

// Defined where Handles is complete, as unique_ptr needs that to delete it.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph;
    return hb_font_get_nominal_glyph(m_Handles->shaper.get(), character, &glyph);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, int first, int count) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size(), first, count);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the device's locale would choose regional forms; here the choice of face does.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset: here the script, judged from the characters.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_Handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float scale = m_Handles->emsPerUnit;
    std::vector<Glyph> glyphs;
    glyphs.reserve(length);
    // After shaping, `codepoint` holds a glyph id. `cluster` counts from the start of `text`, not
    // from `first`: a ligature of characters 5 and 6 gives 5.
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), positions[i].x_advance * scale,
                          Vec2(positions[i].x_offset, positions[i].y_offset) * scale});
    }
    return glyphs;
}

std::vector<Typeface::Edge> Typeface::Outline(unsigned glyph) const {
    Pen pen{.emsPerUnit = m_Handles->emsPerUnit};
    // Unscaled loading keeps the coordinates in font units, without hinting. A glyph that fails to
    // load yields no edges, as a blank does.
    if (FT_Load_Glyph(m_Handles->outlines, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&m_Handles->outlines->glyph->outline, &kPenStrokes, &pen);
    return std::move(pen.edges);
}

}  // namespace Engine
