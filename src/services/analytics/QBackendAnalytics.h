#pragma once

#include "services/analytics/AnalyticsService.h"

namespace Orvik::Service {

/// The game's one way to send analytics. Whatever is sent before `Initialize` is lost.
class QBackendAnalytics {
public:
    /// One event as a record, with either texts or numbers for its values.
    struct AnalyticEvent {
        explicit AnalyticEvent(std::string name) : name(std::move(name)) {}
        AnalyticEvent(std::string name, std::string paramName, std::string value)
            : name(std::move(name)), paramNames{std::move(paramName)}, paramValuesStr{std::move(value)} {}
        AnalyticEvent(std::string name, std::string paramName, float value)
            : name(std::move(name)), paramNames{std::move(paramName)}, paramValuesNum{value} {}
        AnalyticEvent(std::string name, List<std::string> paramNames, List<std::string> values)
            : name(std::move(name)), paramNames(std::move(paramNames)), paramValuesStr(std::move(values)) {}
        template <class Number>
        AnalyticEvent(std::string name, List<std::string> paramNames, const List<Number>& values)
            : name(std::move(name)), paramNames(std::move(paramNames)), paramValuesNum(values.begin(), values.end()) {}

        std::string name;
        List<std::string> paramNames;
        List<std::string> paramValuesStr;
        List<float> paramValuesNum;
    };

    /// Switches collection on and sends the login event, once.
    static void Initialize();
    static bool initialized();

    static void LogEvent(const std::string& name, const List<AnalyticsParameter>& parameters = {});

    /// The value is a text, an integer or a real number.
    template <std::convertible_to<decltype(AnalyticsParameter::value)> Value>
    static void LogEvent(const std::string& name, const std::string& parameterName, const Value& parameterValue) {
        LogEvent(name, List<AnalyticsParameter>{{parameterName, parameterValue}});
    }

    /// Names and values pair up by position.
    template <class Value = std::string>
    static void LogEvent(const std::string& name, const List<std::string>& paramNames, const List<Value>& paramValues) {
        if (!initialized()) return;
        List<AnalyticsParameter> parameters;
        for (int i = 0; i < paramNames.Count(); ++i) parameters.push_back({paramNames[i], paramValues[i]});
        LogEvent(name, parameters);
    }

    static void SetUserProperty(const std::string& name, const std::string& property);
    static void SetUserId(const std::string& id);
};

}  // namespace Orvik::Service
