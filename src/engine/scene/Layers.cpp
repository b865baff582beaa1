/*
 * Turns layer names in content into indices and masks, and indices back into names, by each name's
 * place in the asset's list.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Assets.h"

namespace Engine {

namespace {

struct LayerNames {
    void Read(const Reader& reader) { reader.Member("names").Into(names); }

    List<std::string> names;
};

const List<std::string>& Names() {
    return Assets::Require<LayerNames>("Layers")->names;
}

}  // namespace

int Layers::IndexOf(std::string_view name) {
    return Names().IndexOf(name);
}

std::string Layers::NameOf(int layer) {
    return Names().HasIndex(layer) ? Names()[layer] : std::string();
}

int Layers::Read(const Reader& reader) {
    const int layer = IndexOf(reader.Text());
    if (layer < 0) reader.Fail("no layer is named " + reader.Text());
    return layer;
}

void LayerMask::Read(const Reader& reader) {
    if (reader.Value().IsText()) {
        *this = reader.Text() == "All" ? All() : Of(Layers::Read(reader));
        return;
    }
    bits = 0;
    // Each item is read as a mask of its own and added: names at places 0 and 3 give 1 | 8 = 9,
    // and an empty list leaves no layer.
    for (int i = 0; i < reader.ArraySize(); ++i) bits |= reader.Item(i).As<LayerMask>().bits;
}

}  // namespace Engine
