/*
 * Turns JSON text into a tree of Json values, edits the tree and prints it. The nlohmann parser
 * reports what it reads to TreeBuilder, which places it in the container opened last. An object is
 * a pair of parallel vectors, m_Keys and m_Items, so whatever adds or removes a member must change
 * both at the same index. Members are found by linear search, and a reference to one lasts until
 * its container grows or shrinks.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

/// Walking a value recurses, so hostile text may not nest without limit.
constexpr std::size_t kDeepestNesting = 128;

// Stands in for whatever is absent, so a chain such as a["b"]["c"] may be read even when "b" is
// missing.
const Json kNull;

class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeRoot() { return std::move(m_Root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Whole numbers past 9223372036854775807 do not fit m_Integer and become the nearest
        // double.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override { return Close(); }

    bool key(string_t& value) override {
        m_Key = std::move(value);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's message opens with a tag in square brackets, which is cut off here.
        const std::string_view message = error.what();
        throw ContentError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    Json& Place(Json value) {
        if (m_Open.empty()) return m_Root = std::move(value);
        Json& parent = *m_Open.back();
        // When a key occurs twice in an object, Set lets the later value replace the earlier one.
        return parent.IsArray() ? parent.Push(std::move(value)) : parent.Set(m_Key, std::move(value));
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // 128 containers may be open at once; opening one more fails.
        if (m_Open.size() == kDeepestNesting) throw ContentError("nested too deeply");
        // The pointer stays good while the container is open, because values are added to the
        // innermost container, and the vectors further out do not grow until it closes.
        m_Open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Json m_Root;
    std::vector<Json*> m_Open;
    // One key is enough for all depths: a container is placed as it opens, before the keys inside
    // it overwrite this one.
    std::string m_Key;
};

void DumpText(const std::string& text, std::string& out) {
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// JSON has no infinities: writing one would make the whole document unreadable.
template <class Real>
void DumpReal(Real value, std::string& out) {
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    // NaN is written as 0, and an infinity as the largest finite value of its sign.
    const std::string digits = fmt::format("{}", std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest));
    out += digits;
    // Keeps a whole real number from reading back as an integer: 2 is written as 2.0.
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

}  // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The last two arguments demand that the whole text is used up, and allow comments.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.TakeRoot();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    switch (m_Kind) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool: out += m_Integer ? "true" : "false"; return;
        case Kind::Integer: out += std::to_string(m_Integer); return;
        // Narrowed back to float to get the short digits: 0.1f prints as 0.1, not as
        // 0.10000000149011612.
        case Kind::Float: return DumpReal(static_cast<float>(m_Real), out);
        case Kind::Double: return DumpReal(m_Real, out);
        case Kind::Text: return DumpText(m_Text, out);
        case Kind::Array:
        case Kind::Object: break;
    }
    out += IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        if (i > 0) out += ',';
        if (IsObject()) {
            DumpText(m_Keys[i], out);
            out += ':';
        }
        m_Items[i].DumpTo(out);
    }
    out += IsArray() ? ']' : '}';
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Keys, key);
    return found == m_Keys.end() ? nullptr : &m_Items[found - m_Keys.begin()];
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : kNull;
}

const Json& Json::operator[](int index) const {
    return index >= 0 && index < Count() ? m_Items[index] : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // Whatever a value of another kind held is lost here.
    if (!IsObject()) *this = MakeObject();
    if (Json* found = Find(key)) return *found = std::move(value);
    m_Keys.emplace_back(key);
    return m_Items.emplace_back(std::move(value));
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = MakeArray();
    return m_Items.emplace_back(std::move(value));
}

Json Json::Take(std::string_view key) {
    Json* found = Find(key);
    if (!found) return {};
    Json value = std::move(*found);
    // Taken before the erasures, since they move the items that `found` points among.
    const auto index = found - m_Items.data();
    m_Keys.erase(m_Keys.begin() + index);
    m_Items.erase(m_Items.begin() + index);
    return value;
}

}  // namespace Engine
