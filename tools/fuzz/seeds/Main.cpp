// Writes the first inputs of each fuzz target, and a dictionary of the keys of its format, into GENERATED-FOLDER/fuzz:
// the documents of a new, a middling and a late player, as the game's own code stores, exports and uploads them, a
// checkpoint of each special mode, and remote configurations.

#include <set>

#include "battle/modes/SpecialBattle.h"
#include "data/GameData.h"
#include "data/config/RemoteConfig.h"
#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/IDs.h"
#include "data/modes/BossRushModeBuild.h"
#include "data/modes/EndlessModeBuild.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/progress/ProgressGroup.h"
#include "data/runs/BattleStatistics.h"
#include "data/runs/HeroRecord.h"
#include "data/save/DataSaverContainer.h"
#include "data/skills/ActiveSkillData.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "data/skills/SkillsGroup.h"
#include "engine/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/SimulatedDevice.h"
#include "framework/storage/PlayerPrefObject.h"

namespace BW {
namespace {

namespace fs = std::filesystem;

/// The test saves of a middling and a late player; the new one has none.
constexpr std::array<std::string_view, 3> kPlayers = {"", "Test/level_20", "Test/level_50"};
/// Strings up to this long are words of a format rather than its data.
constexpr size_t kLongestWord = 24;

struct Seeds {
    OrderedMap<std::string, List<std::string>> byReader;

    void Add(const std::string& reader, std::string seed) { byReader[reader].push_back(std::move(seed)); }
};

/// The power-up ids and the like of a hero some way into a run, taken from the content.
GamePlay::HeroRecord HeroOf(GameData& game) {
    const DataCollection& data = DataCollection::Instance();
    GamePlay::HeroRecord hero{.level = 7, .curExp = 1450.5f, .triggerSkillCount = 12, .deathCount = 1};
    hero.weaponData = game.EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON);
    for (int index = 0; index < std::min(3, data.powerUps.Count()); ++index)
        hero.passives[data.powerUps[index]->id] = 2;
    for (int index = 0; index < std::min(2, data.passiveAbilitiesMinor.Count()); ++index)
        hero.passivesMinor[data.passiveAbilitiesMinor[index]->id] = 1;
    hero.talentMods = game.SkillsGroup().GetAllTalentModsAppointed();
    hero.skills.emplace();
    for (const Ref<ActiveSkillData>& skill : game.SkillsGroup().GetEquippedActiveSkills())
        (*hero.skills)[skill->Definition()->id] = skill->Level();
    hero.guardBreak = 1;
    hero.limitAds = 2;
    hero.limitRerollAds = 1;
    return hero;
}

/// A run that has reached the first area from which it resumes, as the battle stores it there.
template <class Build>
std::string CheckpointOf(GameData& game, GameData::StoredStatistics& stats, GameData::StoredHero& hero,
                         const Build& plan) {
    auto run = MakeShared<GamePlay::BattleStatistics>(plan);
    run->lastAreaIndex = GamePlay::SpecialBattle::MIN_AREA_FOR_CACHING + 1;
    run->elapsedTime = 187.25f;
    run->AddCurrencyCollected(IDs::CURRENCY_G_COIN, 412.5f);
    run->AddCurrencyCollected(IDs::CURRENCY_V_COIN, 3);
    run->AddPlayerExp(96);
    run->droppedLife = 1;
    run->AddChestDrop(1);
    stats.SetValue(MakeShared<GamePlay::BattleStatistics>(DeepCopy(*run)));
    hero.SetValue(DeepCopy(HeroOf(game)));
    return stats.ToString() + "\n" + hero.ToString();
}

void AddCheckpoints(GameData& game, Seeds& seeds) {
    const int level = GamePlay::SpecialBattle::SpecialModeLevel(game.ProgressGroup().PlayerLevel());
    EndlessModeBuild endless;
    endless.Init(level, level);
    seeds.Add("checkpoint", CheckpointOf(game, *game.lastEndlessBattleStats, *game.lastEndlessHeroProfile, endless));
    BossRushModeBuild bossRush;
    bossRush.Init(level);
    seeds.Add("checkpoint", CheckpointOf(game, *game.lastBossRushBattleStats, *game.lastBossRushHeroProfile, bossRush));
}

/// Every key at its built-in value, and the same with a tester's device and other values.
void AddRemoteConfigurations(Seeds& seeds) {
    Json all = Json::MakeObject();
    for (const auto& [key, value] : RemoteConfig::defaultRemoteConfig())
        std::visit([&, &key = key](const auto& held) { all.Set(key, held); }, value);
    seeds.Add("remote", all.Dump());

    Json changed = all;
    Json testers = Json::MakeArray();
    testers.Push(ToUpperAscii(Device::UniqueId()));
    changed.Set(EnumName(RemoteConfig::Config::TEST_DEVICE_IDS), testers.Dump());
    changed.Set(EnumName(RemoteConfig::Config::INTERSTITIAL_ADS_INTERVAL), "120");
    changed.Set(EnumName(RemoteConfig::Config::ENABLE_BANNER_HOME), "yes");
    changed.Set(EnumName(RemoteConfig::Config::IN_APP_UPDATE), true);
    changed.Set(EnumName(RemoteConfig::Config::FREE_REROLL_LIMIT), 2.5);
    seeds.Add("remote", changed.Dump());
}

void AddPlayer(std::string_view testSave, Seeds& seeds) {
    const SimulatedDevice device;
    SceneObject::Create("GameData")->AddComponent<GameData>()->Init();
    GameData& game = *GameData::Instance();
    if (!testSave.empty()) game.Import(GameData::LoadFile(testSave));
    game.Save(true);
    seeds.Add("save", DataSaverContainer::GetData("game"));
    seeds.Add("import", DataSaverContainer::GetAllData());
    seeds.Add("cloud", game.GetCloudData());
    if (testSave == kPlayers.back()) AddCheckpoints(game, seeds);
    Runtime::Shutdown();
}

/// A string as it stands in a document that is itself a string `depth` times over.
std::string Quoted(std::string text, int depth) {
    text = Json(text).Dump();
    for (int level = 0; level < depth; ++level) {
        const std::string outer = Json(text).Dump();
        text = outer.substr(1, outer.size() - 2);
    }
    return text;
}

/// The names of members, and the short strings, at every depth of a document, strings of JSON included.
void CollectWords(const Json& json, int depth, std::set<std::string>& words) {
    if (json.IsText()) {
        const std::optional<Json> inner = Json::TryParse(json.AsText());
        if (inner && (inner->IsArray() || inner->IsObject())) return CollectWords(*inner, depth + 1, words);
        if (json.AsText().size() <= kLongestWord) words.insert(Quoted(json.AsText(), depth));
        return;
    }
    for (const std::string& key : json.Keys()) words.insert(Quoted(key, depth));
    for (const Json& item : json.Items()) CollectWords(item, depth, words);
}

/// In the form of a fuzzer's dictionary: one quoted entry a line, with bytes outside plain ASCII escaped.
std::string DictionaryLine(std::string_view word) {
    std::string line = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            line += '\\';
            line += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            line += fmt::format("\\x{:02X}", byte);
        } else {
            line += c;
        }
    }
    return line + "\"\n";
}

bool Write(const fs::path& folder, const std::string& reader, const List<std::string>& seeds) {
    std::set<std::string> words;
    for (int index = 0; index < seeds.Count(); ++index) {
        if (!Files::Write(folder / reader / fmt::format("seed-{}", index + 1), seeds[index])) return false;
        // A checkpoint is two documents, a line each.
        for (const std::string& line : Split(seeds[index], '\n')) {
            if (const std::optional<Json> json = Json::TryParse(line)) CollectWords(*json, 0, words);
        }
    }
    std::string dictionary;
    for (const std::string& word : words) dictionary += DictionaryLine(word);
    return Files::Write(folder / (reader + ".dict"), dictionary);
}

}  // namespace
}  // namespace BW

int main(int argc, char** argv) {
    using namespace BW;
    if (argc != 2) {
        fmt::print(stderr, "usage: {} GENERATED-FOLDER\n", argv[0]);
        return 2;
    }
    Log::SetEcho(false);
    Seeds seeds;
    for (const std::string_view player : kPlayers) AddPlayer(player, seeds);
    {
        const SimulatedDevice device;
        AddRemoteConfigurations(seeds);
        Runtime::Shutdown();
    }
    const fs::path folder = fs::path(argv[1]) / "fuzz";
    for (const auto& [reader, inputs] : seeds.byReader) {
        if (!Write(folder, reader, inputs)) return 1;
    }
    return Faults::Take().empty() ? 0 : 1;
}
