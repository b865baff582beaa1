#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
}

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

/// The hero's face in the home header, which opens the hero's dressing room.
class BtnCustomCharacter final : public Component {
public:
    static void Describe(Fields<BtnCustomCharacter>& fields);

    Event<>& onClick() const;

    /// Shows that head alone; an unknown one shows none.
    void Init(int headId);

private:
    Ref<JustButton> m_BtnSelect;

    /// Head 1 first.
    List<Ref<Image>> m_ImgAvatars;
};

}  // namespace BW::UI
