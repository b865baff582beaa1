#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr float kLargestScale = 10;

std::optional<float> ReadScale(std::string_view value, float styleSize) {
    const bool percent = value.ends_with('%');
    const float scale = ParseFloat(value.substr(0, value.size() - percent)).value_or(0) / (percent ? 100 : styleSize);
    return scale > 0 && scale <= kLargestScale ? std::optional(scale) : std::nullopt;
}

/// The values of the open tags of one kind, above the value that holds outside them all.
template <class T>
class Nesting {
public:
    explicit Nesting(T outermost) : m_Values{outermost} {}

    T Current() const { return m_Values.back(); }

    /// Refuses a value that could not be read.
    bool Open(const auto& value) {
        // NOLINTNEXTLINE(bugprone-optional-value-conversion): the values may be optional themselves, or not.
        if (value) m_Values.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        if (m_Values.size() > 1) m_Values.pop_back();
        return true;
    }

private:
    std::vector<T> m_Values;
};

class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : m_StyleSize(style.size), m_Bold(style.bold) {}

    RichText::Look Look() const { return {m_Bold.Current(), m_Scale.Current(), m_Color.Current()}; }

    /// Takes what stands between the brackets, in lower case. False when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") return m_Bold.Open(std::optional(true));
        if (tag == "/b") return m_Bold.Close();
        if (tag.starts_with("color=")) return m_Color.Open(Color::Parse(tag.substr(6)));
        if (tag == "/color") return m_Color.Close();
        if (tag.starts_with("size=")) return m_Scale.Open(ReadScale(tag.substr(5), m_StyleSize));
        if (tag == "/size") return m_Scale.Close();
        return false;
    }

private:
    float m_StyleSize;
    Nesting<bool> m_Bold;
    Nesting<float> m_Scale{1};
    Nesting<std::optional<Color>> m_Color{std::nullopt};
};

}  // namespace

RichText::RichText(std::string_view markup, const TextStyle& style) {
    const std::u32string source = Unicode::Decode(markup);
    OpenTags tags(style);
    for (size_t i = 0; i < source.size(); ++i) {
        if (style.richText && source[i] == '<') {
            const size_t end = source.find_first_of(U"<>", i + 1);
            if (end != source.npos && source[end] == '>' &&
                tags.Apply(ToLowerAscii(Unicode::Encode(source.substr(i + 1, end - i - 1))))) {
                i = end;
                continue;
            }
        }
        if (source[i] == '\r') continue;
        characters += source[i] == '\t' ? ' ' : source[i];
        looks.push_back(tags.Look());
    }
}

}  // namespace Engine
