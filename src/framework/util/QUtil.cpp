/*
 * Holds separate helpers for text, memory and screen reports, backups and mesh merging, which
 * share no state. The text helpers work on copies or on the caller's strings, and number splitting
 * rests on a small scanner that measures a number at the start of a text. The reports build one
 * text and log it whole.
 */
#include "framework/util/QUtil.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Heap.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/text/Unicode.h"
#include "framework/debug/Debug.h"
#include "framework/util/QUtilExtension.h"

namespace Orvik::Common::QUtil {

namespace {

/// The length of the number with which a text begins, such as "-1.5e3"; 0 when it begins otherwise.
std::size_t NumberLength(std::string_view text) {
    // False past the end, so the code below may look one place ahead without checks of its own.
    const auto isOneOf = [text](std::size_t at, std::string_view set) {
        return at < text.size() && set.find(text[at]) != set.npos;
    };
    const auto pastSign = [&](std::size_t at) { return at + isOneOf(at, "+-"); };
    // The search gives npos when digits run to the end or the start lies beyond it; the minimum
    // turns both into the text's size.
    const auto pastDigits = [text](std::size_t at) {
        return std::min(text.find_first_not_of("0123456789", at), text.size());
    };

    std::size_t end = pastDigits(pastSign(0));
    // A point counts only with a digit after it: "5." has length 1, while ".5" has length 2.
    if (isOneOf(end, ".") && pastDigits(end + 1) > end + 1) end = pastDigits(end + 1);
    // Nothing but an optional sign was passed, as in "-x", so there is no number.
    if (end == pastSign(0)) return 0;

    // In "1.5e3" the number ends at 3 and the exponent's digits start at 4, which gives 5. In
    // "2em" no digit follows the "e", so the length stays 1.
    const std::size_t exponent = pastSign(end + 1);
    return isOneOf(end, "eE") && pastDigits(exponent) > exponent ? pastDigits(exponent) : end;
}

}  // namespace

bool NameMatches(std::string_view name, std::string_view wanted, bool contain) {
    return contain ? ToLowerAscii(name).find(ToLowerAscii(wanted)) != std::string::npos
                   : EqualsIgnoreCase(name, wanted);
}

void SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart) {
    // Tries each position in turn, so a sign directly before the digits belongs to the number:
    // "x-3" gives "-3" and "x".
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        const std::string number(rest.substr(0, NumberLength(rest)));
        if (number.empty()) continue;
        // "Lv12x12" gives "12" and "Lvx". `number` is a string of its own, so it outlives this
        // write even if `text` views `stringPart`.
        stringPart = Replace(text, number, "");
        numberPart = number;
        return;
    }
    throw std::invalid_argument(fmt::format("\"{}\" holds no number", text));
}

std::string JoinString(std::string_view separator, List<std::string> texts) {
    // `texts` is the function's own copy, so the caller's list keeps its empty entries.
    std::erase(texts, "");
    return Join(separator, texts);
}

void Reverse(std::string& text) {
    // Reversing the bytes themselves would tear apart characters that take more than one.
    std::u32string characters = Unicode::Decode(text);
    std::ranges::reverse(characters);
    text = Unicode::Encode(characters);
}

void CollectGC() {
    Heap::Trim();
}

std::string LogMemoryUsages(bool printLog) {
    const Heap::Usage heap = Heap::Measure();
    // Mapped memory counts as both reserved and allocated, so the third line is the first less the
    // second.
    const std::pair<const char*, std::size_t> lines[] = {
        {"Total reserved", heap.pooled + heap.mapped},
        {"Allocated", heap.pooledInUse + heap.mapped},
        {"Reserved but not allocated", heap.pooled - heap.pooledInUse},
        {"Small-block heap used", heap.pooledInUse},
        {"Small-block heap size", heap.pooled},
    };
    std::string text;
    // The shift divides by 1,048,576 and drops the rest: 1.9 megabytes shows as 1.
    for (const auto& [label, bytes] : lines) text += fmt::format("\n{}: {}mb", label, bytes >> 20);
    if (printLog) Log::Info(text);
    return text;
}

void LogScreenSafeArea() {
    const Box2 safe = Screen::SafeArea();
    // Half the gap at the far corner: a screen 2000 high with a safe area up to 1900 gives a
    // height of 50.
    const Vec2 top = (Vec2(Screen::Size()) - safe.max) / 2.0f;
    const Vec2 bottom = (Vec2() - safe.min) / 2.0f;
    const std::string area = Format("(x:{0:0.00}, y:{1:0.00}, width:{2:0.00}, height:{3:0.00})", safe.min.x, safe.min.y,
                                    safe.Size().x, safe.Size().y);
    Debug::Log(Format("Screen size: (width:{0}, height:{1})", Screen::Width(), Screen::Height()) +
               Format("\nSafe area: {0}", area) + Format("\nOffset Top: (width:{0}, height:{1})", top.x, top.y) +
               Format("\nOffset Bottom: (width:{0}, height:{1})", bottom.x, bottom.y));
}

void CreateBackup(std::string_view content, std::optional<std::string> fileName) {
    if (content.empty() || content == "{}") return;

    // The time stops at minutes, so two unnamed backups within the same minute share a path.
    const std::string name = fileName.value_or(Device::ProductName() + "_" + Clock::Now().ToString("yyyyMMdd_HHmm"));
    const std::filesystem::path file =
        Files::DataFolder() / "Backup" / (QUtilExtension::RemoveSpecialCharacters(name) + ".json");
    if (Files::Write(file, content)) Debug::Log("Created Backup successfully " + file.string(), Color{0, 1, 0, 1});
}

void CombineMeshs(const List<Ref<SceneObject>>& meshObjects, Asset<Material> material, Ref<SceneObject>& target,
                  bool destroyOriginals) {
    // Written through the reference, so the caller receives the new object.
    if (!target) target = SceneObject::Create("CombinedMesh");
    List<Ref<MeshRenderer>> sources;
    for (const Ref<SceneObject>& object : meshObjects) sources.push_back(object->GetComponent<MeshRenderer>());

    const Ref<MeshRenderer> renderer = target->GetOrAddComponent<MeshRenderer>();
    // Must come before the loop below, which may destroy the objects whose meshes are read here.
    renderer->SetSharedMesh(MeshRenderer::Merge(sources, *target));
    renderer->SetSharedMaterial(std::move(material));

    for (const Ref<SceneObject>& object : meshObjects) {
        if (object) destroyOriginals ? object->DestroyImmediately() : object->SetActive(false);
    }
}

}  // namespace Orvik::Common::QUtil
