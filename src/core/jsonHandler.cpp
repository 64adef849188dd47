/*
 * Loads the settings and the progress into the objects it was given, and writes them back to the
 * documents folder. Loading tries the player's own file first and falls back on the shipped one.
 * What went wrong while reading is remembered per file, and write() acts on it: a damaged file is
 * set aside before it is replaced, and one marked as left alone is not written. So load() must run
 * before the first save().
 */
#include "core/jsonHandler.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/saveFormat.h"

namespace core {

JsonHandler::JsonHandler(engine::Folders folders, Settings& settings, Progress& progress, const Console& console,
                         DiskCalls disk)
    : folders(std::move(folders)), settings(settings), progress(progress), console(console), disk(std::move(disk)) {}

void JsonHandler::load(const BarCapacities& levelBarValues) {
    removeAbandonedDrafts(folders.documents);
    jsonFile();
    jsonFilev2(levelBarValues);
}

void JsonHandler::save() {
    // The two files are written independently, so a failure with the progress doesn't keep the
    // settings from being saved.
    if (write(progressFileName, encodedProgress())) console.out("Saved Level Data");
    if (write(settingsFileName, encodeSettings(settings))) console.out("Saved User Data");
}

void JsonHandler::reset() {
    // Fields not named here return to their defaults. The new value is complete before it is
    // assigned, so it can still read the old progress. The settings are not touched.
    progress = {
        .hasLoggedInGPGS = progress.hasLoggedInGPGS,
        .canVibrate = progress.canVibrate,
        .hasShownFirstNotification = progress.hasShownFirstNotification,
    };
    // Gives the player a level to start from after the reset.
    progress.unlockedLevels[1] = true;
    if (write(progressFileName, encodedProgress())) console.out("Reset saved data");
}

nlohmann::json JsonHandler::loadFile(std::string_view name) const {
    return loadFile(name, folders.documents);
}

nlohmann::json JsonHandler::loadFile(std::string_view name, const std::filesystem::path& folder) const {
    // The result stays an empty array when neither folder yields a readable file.
    nlohmann::json value = nlohmann::json::array();
    for (const auto& place : {folder, folders.resource}) {
        if (read(place / name, [&](std::string_view text) { value = decodeJson(text); }) == Outcome::read) break;
    }
    return value;
}

void JsonHandler::saveFile(const nlohmann::json& value, std::string_view name) {
    // An empty or scalar value is dropped without a message, and the file keeps what it had.
    if (value.is_structured() && !value.empty()) write(name, value.dump());
}

void JsonHandler::jsonFile() {
    // The assignment comes after decoding, so a file that fails to decode leaves the settings as
    // they were.
    const Decoder decode = [this](std::string_view text) { settings = decodeSettings(text); };
    if (readOwn(settingsFileName, decode) == Outcome::read) return;

    console.out("defaulting to ResourceDirectory");
    readShipped(settingsFileName, decode);
}

void JsonHandler::jsonFilev2(const BarCapacities& levelBarValues) {
    const Decoder decode = [&](std::string_view text) { progress = decodeProgress(text, levelBarValues); };
    const Decoder convert = [&](std::string_view text) { progress = decodeThreeWorldProgress(text, levelBarValues); };

    Outcome outcome = readOwn(progressFileName, decode);
    // The older three-world file is tried only when there is no current one. A damaged current
    // file goes straight to the shipped progress, so old progress doesn't quietly take its place.
    // The older file is read with read(), not readOwn(), so it is never marked as damaged.
    if (outcome == Outcome::missing) {
        console.out("checking for v1 savedata");
        outcome = read(folders.documents / threeWorldFileName, convert);
    }
    if (outcome == Outcome::read) return;

    console.out("defaulting to v2 ResourceDirectory");
    readShipped(progressFileName, decode);
}

// A decoder must report bad text as a std::runtime_error, which becomes an outcome here.
// Exceptions of other kinds pass through to the caller.
JsonHandler::Outcome JsonHandler::read(const std::filesystem::path& file, const Decoder& decode) const {
    try {
        const std::optional<std::string> text = readWholeFile(file);
        if (!text) return Outcome::missing;
        decode(*text);
        return Outcome::read;
    } catch (const LinkToOtherThanAFile& error) {
        console.err(fmt::format("Can't use {}: {}", file.string(), error.what()));
        return Outcome::leftAlone;
    } catch (const std::runtime_error& error) {
        console.err(fmt::format("Can't use {}: {}", file.string(), error.what()));
        return Outcome::damaged;
    }
}

JsonHandler::Outcome JsonHandler::readOwn(std::string_view name, const Decoder& decode) {
    const std::filesystem::path file = folders.documents / name;
    const Outcome outcome = read(file, decode);
    if (outcome == Outcome::damaged) damaged.insert(file);
    if (outcome == Outcome::leftAlone) leftAlone.insert(file);
    return outcome;
}

void JsonHandler::readShipped(std::string_view name, const Decoder& decode) {
    const std::filesystem::path file = folders.resource / name;
    // There is nothing further to fall back on, so this failure ends the loading with an
    // exception.
    if (read(file, decode) != Outcome::read) throw std::runtime_error("Can't read the shipped file " + file.string());
    hasDefaulted = true;
}

// Works once per damaged file: when the mark is erased, later saves overwrite the file directly.
// If setAside() throws, the mark stays and write() gives up before touching the file, so the next
// save tries again.
void JsonHandler::keepIfDamaged(const std::filesystem::path& file) {
    if (!damaged.contains(file)) return;
    if (const auto kept = setAside(file, disk))
        console.err(fmt::format("Kept {} as {}", file.string(), kept->string()));
    damaged.erase(file);
}

bool JsonHandler::write(std::string_view name, std::string_view text) {
    const std::filesystem::path file = folders.documents / name;
    // Reading it said why once, and every save would say it again.
    if (leftAlone.contains(file)) return false;
    try {
        // Must come before the write, which replaces the damaged contents.
        keepIfDamaged(file);
        writeWholeFile(file, text, disk);
        return true;
    } catch (const std::runtime_error& error) {
        console.err(fmt::format("Can't write {}: {}", file.string(), error.what()));
        return false;
    }
}

// Encodes again only when the progress differs from the copy encoded last, so repeated saves of
// unchanged progress cost one comparison. The returned reference holds until a later call encodes
// anew.
const std::string& JsonHandler::encodedProgress() {
    if (!lastEncoded || lastEncoded->progress != progress) lastEncoded = {progress, encodeProgress(progress)};
    return lastEncoded->text;
}

}  // namespace core
