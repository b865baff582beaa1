#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

/// A line of a run's record: icon, label and value.
class RecordView final : public Component {
public:
    static void Describe(Fields<RecordView>& fields);

    void SetValue(std::string_view value);

    Ref<Image> imgIcon;
    Ref<Label> txtLabel;
    Ref<Label> txtValue;

private:
    void OnValidate() override;
};

}  // namespace BW::UI
