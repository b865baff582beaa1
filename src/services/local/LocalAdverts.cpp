#include "services/local/LocalAdverts.h"

#include "engine/Runtime.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Templates.h"
#include "services/local/screens/AdvertCard.h"
#include "services/local/screens/ServiceSheet.h"

namespace Orvik::Service {

void LocalAdverts::Initialize(const std::string&) {
    Answer([this](bool works) {
        if (works) onInitialized.Raise();
    });
}

void LocalAdverts::ShowDebugger() {
    Answer([this](bool works) {
        List<ServiceSheet::Row> rows;
        for (const auto& [format, loaded] : m_Loaded)
            rows.push_back({EnumName(format), loaded ? "Ready" : "Not loaded"});
        if (works) ServiceSheet::Show("House adverts", rows);
    });
}

void LocalAdverts::Load(AdvertFormat format, const std::string&) {
    Answer([=, this](bool works) {
        m_Loaded[format] = works;
        onEvent.Raise(format, works ? AdvertEvent::Loaded : AdvertEvent::LoadFailed);
    });
}

void LocalAdverts::Show(AdvertFormat format, const std::string&) {
    const bool loaded = std::exchange(m_Loaded[format], false);
    Answer([=, this](bool works) {
        if (!works || !loaded || Runtime::IsCovered()) return onEvent.Raise(format, AdvertEvent::DisplayFailed);
        AdvertCard::Show(format, [=, this](bool watched) { Finish(format, watched); });
        onEvent.Raise(format, AdvertEvent::Displayed);
    });
}

void LocalAdverts::Finish(AdvertFormat format, bool watched) {
    if (watched && format == AdvertFormat::Rewarded) {
        // A fault in granting the reward must not keep the next advert from loading.
        Faults::Guard(nullptr, [&] { onEvent.Raise(format, AdvertEvent::RewardReceived); });
    }
    onEvent.Raise(format, AdvertEvent::Hidden);
}

void LocalAdverts::CreateBanner(const std::string& unit) {
    Load(AdvertFormat::Banner, unit);
}

void LocalAdverts::SetBannerVisible(const std::string& unit, bool visible) {
    if (visible && !m_Banner && IsReady(AdvertFormat::Banner, unit)) {
        m_Banner = Clone(Templates::Require("Services/AdvertBanner"));
        m_Banner->MakePersistent();
        const float belowNotch = Screen::SafeArea().max.y / static_cast<float>(Screen::Height());
        m_Banner->Child(0).GetComponent<RectTransform>()->SetAnchors({0, belowNotch}, {1, belowNotch});
    }
    if (m_Banner) m_Banner->SetActive(visible);
}

void LocalAdverts::DestroyBanner(const std::string&) {
    m_Loaded.Remove(AdvertFormat::Banner);
    if (m_Banner) m_Banner->Destroy();
}

}  // namespace Orvik::Service
