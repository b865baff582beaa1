#pragma once

#include "engine/core/OrderedMap.h"
#include "services/adverts/AdvertService.h"
#include "services/local/LocalBackEnd.h"

namespace Orvik::Service {

/// House adverts: a card with a short countdown for the full-screen formats, and a strip for the banner.
/// There is one of each format, whatever the unit.
class LocalAdverts : public AdvertService, public LocalBackEnd {
public:
    void Initialize(const std::string& key) override;
    void ShowDebugger() override;

    void Load(AdvertFormat format, const std::string& unit) override;
    bool IsReady(AdvertFormat format, const std::string&) const override { return m_Loaded.ValueOr(format, false); }
    void Show(AdvertFormat format, const std::string& unit) override;

    void CreateBanner(const std::string& unit) override;

    /// The strip has one size, and leaves no background to be seen.
    void SetBannerParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackground(const std::string&, const Color&) override {}
    void SetBannerVisible(const std::string& unit, bool visible) override;
    void DestroyBanner(const std::string& unit) override;

    bool IsBannerVisible() const { return m_Banner && m_Banner->IsActive(); }

private:
    void Finish(AdvertFormat format, bool watched);

    OrderedMap<AdvertFormat, bool> m_Loaded;
    Ref<SceneObject> m_Banner;
};

}  // namespace Orvik::Service
