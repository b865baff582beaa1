/*
 * Defines the contract of an analytics back end: events with named, typed parameters, and
 * properties and an id for the user. Callers switch collection, then send through the same object.
 */
#pragma once

#include <variant>

#include "framework/Namespaces.h"

namespace Orvik::Service {

// The variant keeps texts, whole numbers and reals apart, so a back end can tell 3 from 3.0 or
// "3".
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// Where analytics events go.
class AnalyticsService {
public:
    // Events that the service itself defines.
    static constexpr const char* kLoginEvent = "login";
    static constexpr const char* kTutorialBeginEvent = "tutorial_begin";

    virtual ~AnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const List<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace Orvik::Service
