#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps the agent on its object to one graph. An agent without a seeker uses the first.
class Seeker final : public Component {
public:
    static void Describe(Fields<Seeker>& fields);

    const std::string& GraphName() const { return m_GraphName; }
    void SetGraph(std::string name) { m_GraphName = std::move(name); }

private:
    std::string m_GraphName;
};

}  // namespace Engine
