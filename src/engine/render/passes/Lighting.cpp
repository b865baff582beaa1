#include "engine/render/passes/Lighting.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/Shader.h"

namespace Engine {
namespace {

/// Ambient light does most of the work, which keeps shadows bright and coloured.
constexpr float kLightPerIntensity = 0.33f;

/// Shadows are fitted to what the camera sees within this height of the ground.
constexpr float kShadowHeight = 3;
/// How far towards the sun casters are looked for.
constexpr float kShadowReach = 40;
constexpr float kFarthestShadow = 150;
/// The map's width changes in these steps, so that it does not shimmer as the camera zooms.
constexpr float kShadowWidthStep = 4;

/// The share of a spot light's cone over which it fades out.
constexpr float kSpotSoftness = 0.35f;

/// Fog that fades a colour by less than this is not worked out, such as at the foot of a floor's blocks that reach
/// just below where it begins.
constexpr float kUnseenFog = 0.02f;

Vec3 Rgb(const Color& color) {
    return color.ToVec4();
}

Vec3 Brightness(const Light& light) {
    return Rgb(light.GetColor()) * light.Intensity() * kLightPerIntensity;
}

Vec4 ConeOf(const Light& lamp) {
    if (lamp.GetKind() != Light::Kind::Spot) return {0, 0, 0, -1};
    const float edge = std::cos(lamp.SpotAngle() * Math::kDegToRad / 2);
    return Vec4(lamp.Owner().Forward(), edge) / std::max((1 - edge) * kSpotSoftness, 1e-4f);
}

}  // namespace

Lighting::Lighting(const Camera& camera) : m_Camera(camera) {
    for (const Ref<Atmosphere>& atmosphere : Roster<Atmosphere>()) {
        if (camera.CullingMask().Contains(atmosphere->Owner().Layer())) m_Atmosphere = atmosphere;
    }
    if (m_Atmosphere) {
        m_GroundHeight = m_Atmosphere->Owner().Position().y;
        if (m_Atmosphere->fog) m_FogRange = m_GroundHeight - m_Atmosphere->fogDepth;
    }
    ChooseLights();
    if (m_Sun && m_Sun->CastsShadows()) FitShadows();
}

bool Lighting::HasSky() const {
    return m_Atmosphere && m_Atmosphere->sky;
}

int Lighting::ReachOf(int layer) const {
    int reach = m_Sun && m_Sun->CullingMask().Contains(layer) ? 1 : 0;
    for (int i = 0; i < m_Lamps.Count(); ++i) reach |= m_Lamps[i]->CullingMask().Contains(layer) ? 2 << i : 0;
    return reach;
}

bool Lighting::IsClearOfFog(const Bounds& bounds) const {
    const float bottom = bounds.center.y - bounds.size.y / 2;
    // Just below where fog begins, it fades a colour by about as much as this falls short of 1.
    const float clearness = (bottom - m_FogRange.y) / (m_FogRange.x - m_FogRange.y);
    return clearness >= 1 - kUnseenFog;
}

int Lighting::ShadowMapSize() {
    return 512 << int(Quality::Current().shadowResolution);
}

void Lighting::ApplyBackdrop(Shader& shader) const {
    Material sky;
    if (HasSky()) sky = *m_Atmosphere->sky;
    const bool hasFog = m_Atmosphere && m_Atmosphere->fog;
    const Color top = sky.GetColor("_Color", m_Camera.Background());
    const Color haze = sky.GetColor("_HazeColor");
    const Vec3 around = Math::DirectionOfYaw(sky.GetFloat("_Rotation"));

    shader.Set("uSkyColor", Rgb(top));
    shader.Set("uFogColor", Rgb(HasSky() && hasFog ? m_Atmosphere->fog->MainColor() : top));
    shader.Set("uHazeColor", Rgb(haze) * haze.a);
    shader.Set("uHazeCentre", Vec2(around.x, -around.z) * Vec2(0.4f, 0.2f) + 0.5f);
    shader.Set("uPixelSize", 1.0f / Vec2(m_Camera.PixelSize()));
}

void Lighting::Apply(Shader& shader) const {
    const Vec3 toCamera = -m_Camera.Owner().Forward();
    const Vec3 toSun = m_Sun ? -m_Sun->Owner().Forward() : Math::kUp;
    const Vec3 toonLight = Shader::Global("_ToonLightDirection");

    ApplyBackdrop(shader);
    ApplyLamps(shader);
    shader.Set("uFogRange", m_FogRange);
    shader.Set("uToCamera", toCamera);
    shader.Set("uToSun", toSun);
    shader.Set("uSunColor", m_Sun ? Brightness(*m_Sun) : Vec3());
    shader.Set("uHighlight", Math::Normalized(toCamera + (Math::IsZero(toonLight) ? toSun : toonLight)));
    shader.Set("uAmbientAbove", Rgb(m_Atmosphere ? m_Atmosphere->ambientAbove : Atmosphere::kAmbientAbove));
    shader.Set("uAmbientBelow", Rgb(m_Atmosphere ? m_Atmosphere->ambientBelow : Atmosphere::kAmbientBelow));
    shader.Set("uShadowSpread", 1.1f / float(ShadowMapSize()));
}

void Lighting::ChooseLights() {
    const Frustum frustum = m_Camera.GetFrustum();
    for (const Ref<Light>& light : Roster<Light>()) {
        if (!m_Camera.CullingMask().Contains(light->Owner().Layer())) continue;
        if (light->GetKind() == Light::Kind::Directional) {
            if (!m_Sun) m_Sun = light;
        } else if (light->Range() > 0 && frustum.Touches({light->Owner().Position(), Vec3(light->Range() * 2)})) {
            m_Lamps.push_back(light);
        }
    }
    if (m_Lamps.Count() <= kMostLamps) return;

    const Vec3 middle = PointAtHeight(Vec2(0.5f), m_GroundHeight);
    std::ranges::stable_sort(m_Lamps, {},
                             [&](Ref<Light> lamp) { return glm::distance(lamp->Owner().Position(), middle); });
    m_Lamps.resize(kMostLamps);
}

void Lighting::FitShadows() {
    const Quat toLight = glm::conjugate(m_Sun->Owner().Rotation());
    Bounds seen{toLight * PointAtHeight(Vec2(0.5f), m_GroundHeight), {}};
    for (int corner = 0; corner < 8; ++corner) {
        const float height = m_GroundHeight + (corner & 4 ? kShadowHeight : -kShadowHeight);
        seen.Include({toLight * PointAtHeight(Vec2(corner & 1, corner >> 1 & 1), height), {}});
    }

    const Vec2 size = glm::ceil(Vec2(seen.size) / kShadowWidthStep + 0.25f) * kShadowWidthStep;
    const Vec2 texel = size / float(ShadowMapSize());
    // Moving by whole texels keeps the edges of shadows still as the camera pans.
    const Vec2 low = glm::round(Vec2(seen.center) / texel) * texel - size / 2.0f;
    m_WorldToShadow = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, seen.Min().z - kShadowReach,
                                      seen.Max().z + kShadowReach) *
                      glm::mat4_cast(toLight);
    m_ShadowFrustum = Frustum(m_WorldToShadow);
    m_ShadowTexel = std::max(texel.x, texel.y);
    m_HasShadows = true;
}

void Lighting::ApplyLamps(Shader& shader) const {
    std::array<Vec4, kMostLamps> places, cones, colors;
    for (int i = 0; i < m_Lamps.Count(); ++i) {
        const Light& lamp = *m_Lamps[i];
        places[i] = Vec4(lamp.Owner().Position(), 1 / (lamp.Range() * lamp.Range()));
        cones[i] = ConeOf(lamp);
        colors[i] = Vec4(Brightness(lamp), 0);
    }
    shader.Set("uLampCount", m_Lamps.Count());
    shader.Set("uLampPlaces", places);
    shader.Set("uLampCones", cones);
    shader.Set("uLampColors", colors);
}

Vec3 Lighting::PointAtHeight(const Vec2& viewport, float height) const {
    const Vec3 near = m_Camera.ViewportToWorld({viewport, m_Camera.NearClip()});
    const Vec3 far = m_Camera.ViewportToWorld({viewport, std::min(m_Camera.FarClip(), kFarthestShadow)});
    return Math::Lerp(near, far, Math::InverseLerp(near.y, far.y, height));
}

}  // namespace Engine
