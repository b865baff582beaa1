#pragma once

#include <exception>
#include <string>

namespace Orvik::Service {

/// Gathers what a later crash report should tell. Any operation may throw.
class CrashService {
public:
    virtual ~CrashService() = default;

    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace Orvik::Service
