#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

enum class AdvertFormat { Interstitial, Rewarded, Banner };

enum class AdvertEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    RewardReceived,  ///< Comes before Hidden, and only if the player watched to the end.
    Hidden,
    Expanded,
    Collapsed,
};

/// Loads and shows adverts, each from a configured unit. No event is raised inside the call that causes it.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialize(const std::string& key) = 0;

    /// A screen on which developers see the state of each unit.
    virtual void ShowDebugger() = 0;

    // The full-screen formats. Showing an advert uses it up.
    virtual void Load(AdvertFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdvertFormat format, const std::string& unit) const = 0;
    virtual void Show(AdvertFormat format, const std::string& unit) = 0;

    /// At the top centre of the screen, hidden. A banner loads and refreshes by itself.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
    virtual void SetBannerBackground(const std::string& unit, const Color& color) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    Event<> onInitialized;
    Event<AdvertFormat, AdvertEvent> onEvent;
};

}  // namespace Orvik::Service
