/*
 * Works "extends", "params" and "with" into a plain document. Instantiate copies the raw document
 * and fills in its parameters, Expand resolves the nested values and lays the document over its
 * bases, and MergeBases calls Instantiate again for those bases. The set `used` travels down that
 * recursion by reference, so the level that wrote a "with" can tell whether any base declared its
 * names.
 */
#include "engine/core/Inheritance.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

/// Deeper than any real chain, so the documents must extend each other.
constexpr int kDeepestChain = 48;

// Members of `patch` win, at any depth: {"a": {"x": 1, "y": 2}} with {"a": {"y": 3}} gives {"a":
// {"x": 1, "y": 3}}. A null in the patch replaces the old value too, and does not remove the key.
void Merge(Json& base, Json patch) {
    if (!base.IsObject() || !patch.IsObject()) {
        base = std::move(patch);
        return;
    }
    for (int i = 0; i < patch.Count(); ++i) {
        Json* existing = base.Find(patch.Keys()[i]);
        Merge(existing ? *existing : base.Set(patch.Keys()[i], {}), std::move(patch.Items()[i]));
    }
}

const Json* Parameter(std::string_view text, const Json& parameters) {
    return text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr;
}

Json Substitute(const Json& value, const Json& parameters) {
    // The whole text must be "$name", and the argument keeps its kind: "$speed" with 5 becomes the
    // number 5. An undeclared name stays as written.
    if (const Json* argument = Parameter(value.AsText(), parameters)) return *argument;
    // `result` starts as null, so without this an empty list or object would turn into null.
    if (value.Count() == 0) return value;

    Json result;
    for (int i = 0; i < value.Count(); ++i) {
        Json item = Substitute(value[i], parameters);
        if (value.IsArray()) {
            result.Push(std::move(item));
        } else {
            const Json* key = Parameter(value.Keys()[i], parameters);
            result.Set(key ? key->AsText() : value.Keys()[i], std::move(item));
        }
    }
    return result;
}

/// Turns {"Body/Gun": x} into {"Body": {"children": {"Gun": x}}}.
Json NestChildPaths(Json children) {
    Json nested = Json::MakeObject();
    for (int i = 0; i < children.Count(); ++i) {
        std::string_view path = children.Keys()[i];
        Json node = std::move(children.Items()[i]);
        // Wraps from the last slash forward: "A/B/C" first puts C under "A/B", then B under "A".
        for (std::size_t slash; (slash = path.rfind('/')) != path.npos; path = path.substr(0, slash)) {
            Json parent;
            parent.Set("children", {}).Set(path.substr(slash + 1), std::move(node));
            node = std::move(parent);
        }
        Json patch;
        patch.Set(path, std::move(node));
        // Merging lets "Body" and "Body/Gun" stand side by side and end up as one Body.
        Merge(nested, std::move(patch));
    }
    return nested;
}

class Resolver {
public:
    explicit Resolver(FileSource source) : m_Source(source) {}

    /// Arguments that the document does not declare go on to its bases. `used` gains those that someone declares.
    Json Instantiate(std::string_view path, Json arguments, std::set<std::string>& used) {
        if (++m_Depth > kDeepestChain) throw ContentError(fmt::format("{}: extends itself", path));

        Json document = Raw(path);
        if (Json parameters = document.Take("params"); parameters.IsObject()) {
            for (const std::string& name : parameters.Keys()) {
                // A declared argument is taken out here, so what is left goes on to the bases.
                if (!arguments.Find(name)) continue;
                *parameters.Find(name) = arguments.Take(name);
                used.insert(name);
            }
            // Comes before Expand, so that "$name" may also stand inside "extends" and "with".
            document = Substitute(document, parameters);
        }
        Expand(document, path, std::move(arguments), used);

        --m_Depth;
        return document;
    }

private:
    static std::string_view FileOf(std::string_view path) { return path.substr(0, path.find('#')); }

    const Json& Raw(std::string_view path) const {
        const std::string_view file = FileOf(path);
        if (file == path) return m_Source(file);
        const Json* entry = m_Source(file).Find(path.substr(file.size() + 1));
        if (!entry) throw ContentError(fmt::format("{}: no such entry", path));
        return *entry;
    }

    void Expand(Json& value, std::string_view path, Json passedOn, std::set<std::string>& used) {
        Json bases = value.Take("extends");
        const Json arguments = bases.IsNull() ? Json() : value.Take("with");

        // Nested values get no arguments from outside and keep their own set of used names. They
        // come before the merge, since what the bases bring in is already expanded.
        for (Json& item : value.Items()) {
            std::set<std::string> usedByItem;
            if (item.Count() > 0) Expand(item, path, {}, usedByItem);
        }
        if (Json* children = value.Find("children"); children && children->IsObject()) {
            *children = NestChildPaths(std::move(*children));
        }
        if (bases.IsNull()) return;

        Json allArguments = arguments;
        // An argument from further out beats this document's own "with" of the same name.
        for (const std::string& name : passedOn.Keys()) allArguments.Set(name, passedOn[name]);
        Json result = MergeBases(bases, path, allArguments, used);
        for (const std::string& name : arguments.Keys()) {
            if (!used.contains(name)) throw ContentError(fmt::format("{}: with.{}: unknown parameter", path, name));
        }
        // A document with nothing of its own must not be merged, or its empty object would replace
        // a base that is a list or a text.
        if (value.Count() > 0) Merge(result, std::move(value));
        value = std::move(result);
    }

    Json MergeBases(const Json& bases, std::string_view path, const Json& arguments, std::set<std::string>& used) {
        Json merged;
        for (const Json& base : bases.IsArray() ? bases.Items() : std::vector{bases}) {
            // In "Units#Tank", the base "#Hull" becomes "Units#Hull".
            const std::string_view file = base.AsText().starts_with('#') ? FileOf(path) : "";
            try {
                Merge(merged, Instantiate(fmt::format("{}{}", file, base.AsText()), arguments, used));
            } catch (const ContentError& error) {
                // A throw leaves m_Depth raised, so the levels on the way out recognise an endless
                // chain and pass its message on without adding their own prefix.
                if (m_Depth > kDeepestChain) throw;
                throw ContentError(fmt::format("{}: extends: {}", path, error.what()));
            }
        }
        return merged;
    }

    FileSource m_Source;
    int m_Depth = 0;
};

}  // namespace

Json ResolveInheritance(std::string_view path, FileSource source) {
    std::set<std::string> used;
    return Resolver(source).Instantiate(path, {}, used);
}

}  // namespace Engine
