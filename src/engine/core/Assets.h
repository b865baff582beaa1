#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Codec.h"
#include "engine/core/Faults.h"

namespace Engine {

/// A loaded asset, shared by all who name it and kept for the run. In content it is a path, or the value itself.
template <class T>
class Asset : public Shared<T> {
public:
    using Shared<T>::Shared;
};

/// Content by path, such as "Data/Maps": relative to the assets folder, and without ".json".
/// "File#Entry" names one member of a file. Documents extend one another; see docs/architecture.md.
class Assets {
public:
    /// Loads on first use. A missing or broken asset is reported as a fault, and gives an empty handle.
    template <class T>
    static Asset<T> Load(std::string_view path) {
        Asset<T> asset;
        Faults::Guard(nullptr, [&] { asset = Require<T>(path); });
        return asset;
    }

    /// As Load, but throws ContentError. A type that is not read from a document has
    /// `static Shared<T> FromPath(std::string_view)`. A member named `assetPath` is given the path.
    template <class T>
    static Asset<T> Require(std::string_view path) {
        std::shared_ptr<void>& cached = CacheSlot(typeid(T), path);
        if (cached) return std::static_pointer_cast<T>(cached);

        if constexpr (requires { T::FromPath(path); }) {
            cached = T::FromPath(path);
        } else {
            // Cached before it is read, as it may name a template that names it in turn.
            const Shared<T> asset = MakeShared<T>();
            if constexpr (requires { asset->assetPath; }) asset->assetPath = path;
            cached = asset;
            try {
                Reader(Document(path), {.source = std::string(path)}).Into(*asset);
            } catch (const ContentError&) {
                cached = nullptr;
                throw;
            }
        }
        return std::static_pointer_cast<T>(cached);
    }

    /// The JSON at a path, with every "extends" worked in. Throws ContentError.
    static Json Document(std::string_view path);

    /// The bytes of a file; nothing when it is missing. The path may have any extension.
    static std::optional<std::string> ReadText(std::string_view path);
    static bool Exists(std::string_view path);

    /// The paths of the JSON files below a folder, sorted.
    static List<std::string> PathsIn(std::string_view folder);

    /// Stands in for a file until the end of the run.
    static void Put(std::string_view path, std::string text);

private:
    static std::shared_ptr<void>& CacheSlot(const std::type_info& type, std::string_view path);
};

template <class T>
struct Codec<Asset<T>> : ClonedByCopy<Asset<T>> {
    static void Read(const Reader& reader, Asset<T>& asset) {
        if constexpr (Described<T> || requires { asset->Read(reader); } || requires { asset->Count(); }) {
            if (!reader.Value().IsText()) return Codec<Shared<T>>::Read(reader, asset);
        }
        const std::string& path = reader.Text();
        try {
            asset = path.empty() ? nullptr : Assets::Require<T>(path);
        } catch (const ContentError& error) {
            reader.Fail(error.what());
        }
    }

    static Json Write(const Asset<T>&, JsonMode) { return {}; }
};

}  // namespace Engine
