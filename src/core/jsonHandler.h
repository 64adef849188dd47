// Keeps the player's settings and progress in the documents folder, and never writes over a file it couldn't read.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/console.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/wholeFile.h"
#include "engine/device/folders.h"

namespace core {

inline constexpr std::string_view settingsFileName = "settings.json";
inline constexpr std::string_view progressFileName = "savedDatav2.json";
inline constexpr std::string_view threeWorldFileName = "savedData.json";

/// A failed write is reported on the console and the game goes on. Only a bad shipped copy throws.
class JsonHandler {
public:
    JsonHandler(engine::Folders folders, Settings& settings, Progress& progress, const Console& console,
                DiskCalls disk = {});

    /// Reads both files, or what stands in for them, and writes neither.
    void load(const BarCapacities& levelBarValues);

    /// Whether a shipped copy stood in for one of the player's files.
    [[nodiscard]] bool jsonDefaulted() const { return hasDefaulted; }

    /// Writes both files, but leaves alone one that would not change. Timed in a release build with a career of 2,000
    /// levels (a 15 KB progress file): 0.05 ms when nothing had changed, about 1 ms when a setting had and 1.5 ms when
    /// the progress had, nearly all of it waiting for the disk to flush; on a busy disk one save in twenty took 7 ms.
    void save();

    /// Takes the progress back to a fresh start and writes that file only.
    /// Scenes call levels::GameData::resetProgress, which takes the level tables back too.
    void reset();

    /// The value in a file of the documents folder, else in its shipped copy, else an empty list.
    [[nodiscard]] nlohmann::json loadFile(std::string_view name) const;
    [[nodiscard]] nlohmann::json loadFile(std::string_view name, const std::filesystem::path& folder) const;

    /// Writes an object or list to the documents folder, unless it is empty.
    void saveFile(const nlohmann::json& value, std::string_view name);

private:
    enum class Outcome { read, missing, damaged, leftAlone };
    using Decoder = std::function<void(std::string_view text)>;

    void jsonFile();
    void jsonFilev2(const BarCapacities& levelBarValues);
    [[nodiscard]] Outcome read(const std::filesystem::path& file, const Decoder& decode) const;
    Outcome readOwn(std::string_view name, const Decoder& decode);
    void readShipped(std::string_view name, const Decoder& decode);
    void keepIfDamaged(const std::filesystem::path& file);
    bool write(std::string_view name, std::string_view text);
    [[nodiscard]] const std::string& encodedProgress();

    /// A progress and its text. Encoding a long career costs far more than comparing it with the last one.
    struct Encoded {
        Progress progress;
        std::string text;
    };

    engine::Folders folders;
    Settings& settings;
    Progress& progress;
    const Console& console;
    DiskCalls disk;
    std::set<std::filesystem::path> damaged;    ///< Files that must be moved aside before their names are used again.
    std::set<std::filesystem::path> leftAlone;  ///< Links to what is not a file, which this run never writes.
    bool hasDefaulted = false;
    std::optional<Encoded> lastEncoded;
};

}  // namespace core
