// Feeds mutated copies of real files to the readers of everything that comes from a disk or a server: the player's
// two files, the service settings, the house adverts' list, the pictures from outside and the more-games list. Run
// it under the sanitizers:
//   fuzzReaders ASSET_FOLDER [INPUTS] [SEED]
// It stops at the first input that a reader mishandles, and writes that input to the working folder.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "core/saveFormat.h"
#include "engine/device/scratchFolder.h"
#include "engine/render/outsidePicture.h"
#include "screens/moreGames/gameList.h"
#include "services/adverts/houseAdList.h"
#include "support/outsidePictures.h"

namespace {

/// What the reader is chewing on, for the sanitizers to leave behind when they end the process.
const std::string* currentInput = nullptr;

// Marked as possibly unused because it is registered under the address sanitizer alone. It takes
// no arguments, as the sanitizer's callback demands, so the input reaches it through the global
// pointer, which is null until the first input is made.
[[maybe_unused]] void keepCurrentInput() {
    if (currentInput) std::ofstream("crashed-input.json", std::ios::binary) << *currentInput;
}

// Reads the whole file as raw bytes. The stream is checked after the copy, which also catches a
// file that never opened. The exception leaves readers() outside the try block in main, so a wrong
// asset folder ends the run before any input is tried.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("can't read " + file.string());
    return text.str();
}

/// Byte-level damage, and the kinds of value that a careless or hostile writer puts where numbers and names go.
class Mutator {
public:
    // The same seed gives the same series of damaged texts, which is what makes a failure
    // repeatable.
    explicit Mutator(std::uint32_t seed) : random(seed) {}

    // Works on its own copy, so the caller's seed text stays whole. One to four kinds of damage
    // are laid over each other, each applied to what the one before has left, which may be an
    // empty text.
    std::string mutate(std::string text) {
        const int rounds = pick(1, 4);
        for (int round = 0; round < rounds; ++round) mutateOnce(text);
        return text;
    }

private:
    void mutateOnce(std::string& text) {
        // Texts carry their own quotes, so they can stand where a JSON value stood. Several
        // numbers lie one step outside an integer type: 9223372036854775808 is one more than a
        // signed 64-bit integer holds, -2147483649 one less than a 32-bit one, and 4294967296 one
        // more than an unsigned 32-bit one. 1e400 is too large for a double, and the unpaired
        // brackets upset the nesting.
        static const std::vector<std::string> tokens{"null",
                                                     "true",
                                                     "-1",
                                                     "0",
                                                     "1e308",
                                                     "-1e308",
                                                     "1e-320",
                                                     "9223372036854775808",
                                                     "-2147483649",
                                                     "4294967296",
                                                     "\"\"",
                                                     "\"../../x.png\"",
                                                     "\"/etc/passwd\"",
                                                     "\"a\\u0000b\"",
                                                     "\"\\ud800\"",
                                                     "[]",
                                                     "{}",
                                                     "[[[[[[[[[[",
                                                     "]]]]]]]]",
                                                     "\"http://\"",
                                                     "\"javascript:x\"",
                                                     "3.5",
                                                     "NaN",
                                                     "1e400",
                                                     "\"\xff\xfe\""};
        // An index of an existing byte, or 0 for an empty text, where inserting and erasing at 0
        // are still allowed.
        const std::size_t at = text.empty() ? 0 : pick(0, static_cast<int>(text.size()) - 1);
        // Twelve equally likely numbers for seven branches: 0 to 5 have a branch each, and 6 to 11
        // share the default, so half of the damage replaces a whole value.
        switch (pick(0, 11)) {
            case 0:
                // An empty text has no byte to overwrite, so it is left as it is.
                if (!text.empty()) text[at] = static_cast<char>(pick(0, 255));
                break;
            case 1: text.insert(at, 1, static_cast<char>(pick(0, 255))); break;
            // A count that reaches past the end is cut to what is there.
            case 2: text.erase(at, pick(1, 16)); break;
            // Repeats a piece of the text elsewhere. The start may equal the size, which yields an
            // empty piece, and substr makes a copy, so the insertion doesn't read from the text it
            // is changing.
            case 3: text.insert(at, text.substr(pick(0, static_cast<int>(text.size())), pick(1, 64))); break;
            // Cuts the text off at a random place, as an interrupted write would. With `at` at 0
            // nothing remains.
            case 4: text.resize(at); break;
            case 5: text.insert(at, tokens[pick(0, static_cast<int>(tokens.size()) - 1)]); break;
            default: replaceValue(text, tokens[pick(0, static_cast<int>(tokens.size()) - 1)]); break;
        }
    }

    /// Puts `token` in place of a number or a text, so that the damage is still JSON more often than not.
    void replaceValue(std::string& text, const std::string& token) {
        // Start and length of the values found. In {"a": 12} they are (1, 3) for the name with its
        // quotes and (6, 2) for the number. Member names count as texts too, so a token can also
        // land where JSON wants a name.
        std::vector<std::pair<std::size_t, std::size_t>> values;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The cast matters because isdigit is undefined for negative values, and damaged text
            // holds bytes above 127 that a signed char makes negative.
            const bool startsNumber = std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '-';
            if (text[i] == '"') {
                const std::size_t end = text.find('"', i + 1);
                // A quote without a partner ends the search, but the values found before it can
                // still be replaced.
                if (end == std::string::npos) break;
                values.emplace_back(i, end + 1 - i);
                // Stops on the closing quote, which the loop's own increment then passes, so that
                // it isn't taken for the start of another text.
                i = end;
            } else if (startsNumber) {
                std::size_t end = i;
                while (end < text.size() && std::strchr("0123456789.eE+-", text[end])) ++end;
                values.emplace_back(i, end - i);
                i = end;
            }
        }
        // Without this, the pick below would return 0 and index an empty list.
        if (values.empty()) return;
        const auto [from, length] = values[pick(0, static_cast<int>(values.size()) - 1)];
        text.replace(from, length, token);
    }

    // Both ends are included. The distribution requires its lower bound not to exceed its upper
    // one, so a smaller `to` is raised to `from`: pick(0, -1) gives 0. Each call advances the one
    // generator, so adding or removing a call changes all the inputs that follow for a given seed.
    int pick(int from, int to) { return std::uniform_int_distribution(from, std::max(from, to))(random); }

    std::mt19937 random;
};

// One target of the run. Main damages seedText afresh for each input, without building on the
// input before. What `read` throws decides the outcome: a std::runtime_error counts as a refusal,
// and another std::exception, such as the std::logic_error of the checks here, stops the run.
struct Reader {
    std::string name;
    std::string seedText;
    std::function<void(const std::string&)> read;  ///< Throws only std::runtime_error, for a file it won't take.
};

// Holds the decoder to its promises about the records it lets through. A bad record may be
// dropped, but one that is kept must pass, so a breach is a std::logic_error and not a refusal.
void checkHouseAds(const services::HouseAdList& list) {
    for (const services::HouseAdRecord& record : list) {
        // The name has to be that of a plain file: a slash or a leading dot could lead out of the
        // folder it is looked up in, as the token "../../x.png" would.
        if (record.image.empty() || record.image.find('/') != std::string::npos || record.image.starts_with(".")) {
            throw std::logic_error("a house advert kept the picture name " + record.image);
        }
        if (record.chance < 0 || !std::isfinite(record.time) || !std::isfinite(record.size.x) ||
            !std::isfinite(record.size.y)) {
            throw std::logic_error("a house advert kept numbers that make no sense");
        }
    }
}

// Runs a picture through measuring and decoding and compares the two. The readers take a path, so
// the bytes go through a file in a scratch folder of this call's own.
void checkPicture(const std::string& contents) {
    const engine::ScratchFolder folder;
    const auto file = folder.path() / "picture.png";
    std::ofstream(file, std::ios::binary) << contents;
    const auto size = engine::measureOutsidePicture(file);
    // Bytes that can't be measured are an ordinary refusal, so they are reported with the
    // exception type that main counts.
    if (!size) throw std::runtime_error("not a picture");
    for (const engine::PixelSize least : {engine::PixelSize{}, engine::PixelSize{1, 1}}) {
        // Decoding may still come back empty after a successful measurement, since the damage can
        // lie beyond the part that gives the size. That is accepted here; a bitmap that does come
        // back has to be right.
        const auto bitmap = engine::decodeOutsidePicture(file, *size, least);
        // Starting the product with a std::size_t keeps it from being worked out in a narrower
        // type, where a huge width and height could overflow. There are four entries to a pixel.
        if (bitmap && bitmap->pixels.size() != std::size_t{4} * bitmap->size.width * bitmap->size.height) {
            throw std::logic_error("a picture decoded to other pixels than its size");
        }
        if (bitmap && bitmap->size != engine::shrunkSize(*size, least)) {
            throw std::logic_error("a picture decoded to another size than it measured");
        }
    }
}

/// A small picture with notes of each kind and a colour profile before its data, so that damage reaches them.
std::string notedPicture() {
    // The lengths are spelled out because the contents hold zero bytes, at which a plain literal
    // would end. "Title", a zero and "plain" make 5 + 1 + 5 = 11.
    std::string notes = support::pngChunk("tEXt", std::string("Title\0plain", 11)) +
                        support::pngChunk("iTXt", std::string("Note\0\0\0en\0\0international", 24)) +
                        support::pngChunk("iCCP", std::string("profile\0\0", 9) + std::string(40, 'x')) +
                        support::pngChunk("eXIf", std::string("MM\0*", 4)) + support::pngChunk("prVt", "own");
    std::string picture = support::pngWithNotes(3, 4000);
    // A PNG starts with 8 bytes of signature, followed by the header chunk: 4 for its length, 4
    // for its type, 13 of data and 4 of checksum, 25 in all. The header must stay the first chunk,
    // so the notes go right behind it.
    constexpr std::size_t afterHeader = 8 + 25;
    return picture.insert(afterHeader, notes);
}

// Pairs each reader with a sound text to damage and with the checks its result must pass. The
// asset files are read here, once. The lambdas capture by value, because they run after this
// function has returned.
std::vector<Reader> readers(const std::filesystem::path& assets) {
    const core::BarCapacities bars(core::baseNumLevels, core::Numbered<int>(core::barsPerLevel, 100));
    const shell::Platform ring{.edition = core::Edition::ring, .store = shell::Store::google};
    const shell::Platform spinner{.edition = core::Edition::spinner, .store = shell::Store::apple};
    const services::ServiceSettings settings{.appStoreLinkForm = "https://apps.example/id{id}"};
    return {
        {"settings", readFile(assets / "settings.json"),
         [](const std::string& text) { (void)core::decodeSettings(text); }},
        {"progress", readFile(assets / "savedDatav2.json"),
         [bars](const std::string& text) {
             const core::Progress progress = core::decodeProgress(text, bars);
             if (progress.starsEarned.size() < core::baseNumLevels) throw std::logic_error("short progress");
         }},
        {"threeWorldProgress", readFile(assets / "savedDatav2.json"),
         [bars](const std::string& text) { (void)core::decodeThreeWorldProgress(text, bars); }},
        {"services",
         R"({"s3Path": "http://a.example/", "probeAddress": "192.0.2.1", "probePort": 53,
             "profileLinks": ["http://b.example/", "", ""], "achievementIds": ["one", "two"],
             "analyticsKey": {"ios": "key"}, "admob": {"ios": {"appId": "app", "rewarded": "unit"}}})",
         [spinner, config = std::make_shared<engine::ScratchFolder>()](const std::string& text) {
             // This reader wants a folder, so the input is written to the file it looks for, over
             // the one before. The folder sits in a shared_ptr because std::function copies what
             // it holds, and the copies then share one folder that lasts as long as they do.
             std::ofstream(config->path() / services::serviceSettingsFileName, std::ios::binary) << text;
             const services::ServiceSettings found = services::loadServiceSettings(config->path(), spinner, {});
             // Numbers such as 0, -1 and 4294967296 are among the tokens, so the loader has to
             // keep them out of the port.
             if (found.probePort < 1 || found.probePort > 65535) throw std::logic_error("a port that no socket takes");
         }},
        {"houseAds", readFile(assets / "houseAdData_v1.json"),
         [](const std::string& text) {
             // With exceptions turned off, text that isn't JSON comes back as a discarded value
             // and the input simply passes. The library's parse error isn't a std::runtime_error,
             // so throwing it would end the run as a failure.
             const auto list = nlohmann::json::parse(text, nullptr, false);
             if (!list.is_discarded()) checkHouseAds(services::decodeHouseAds(list));
         }},
        {"picture", readFile(assets / "images" / "timeBar32.png"), checkPicture},
        // Notes that the reader passes over, and a colour profile, before the picture's data.
        {"notedPicture", notedPicture(), checkPicture},
        // Data that goes on past the last row, which the reader must refuse without inflating it.
        {"longPicture", support::pngWithDataPastItsRows(64), checkPicture},
        {"gameList", R"([[7, "unused", "org.example.play", 12345, "org.example.amazon"],
                        ["8", "x", "https://example.org/game", "99", "org.example.other"]])",
         [=](const std::string& text) {
             for (const auto& platform : {ring, spinner}) {
                 core::Numbered<screens::ListedGame> games;
                 try {
                     games = screens::readGameList(text, platform, settings);
                 } catch (const std::exception& error) {
                     // This reader may not throw at all. Its exceptions are turned into a
                     // std::logic_error, since main would otherwise count a std::runtime_error as
                     // a refusal and go on.
                     throw std::logic_error(std::string("the list reader threw: ") + error.what());
                 }
                 for (const auto& game : games) {
                     if (game.id.empty()) throw std::logic_error("a listed game has no id");
                 }
             }
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: fuzzReaders ASSET_FOLDER [INPUTS] [SEED]\n";
        return EXIT_FAILURE;
    }
    const long inputs = argc > 2 ? std::atol(argv[2]) : 10'000;
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::atol(argv[3]) : 1);
#if defined(__SANITIZE_ADDRESS__)
    // Has to be set before the first input runs, because the sanitizer ends the process itself and
    // the catch blocks below never see such an error.
    __sanitizer_set_death_callback(keepCurrentInput);
#endif
    for (const Reader& reader : readers(argv[1])) {
        // A new mutator for each reader makes its inputs depend on the seed and its own text
        // alone, so adding a reader or changing their order leaves the others' inputs as they
        // were.
        Mutator mutator(seed);
        long refused = 0;
        for (long input = 0; input < inputs; ++input) {
            const std::string text = mutator.mutate(reader.seedText);
            currentInput = &text;
            try {
                reader.read(text);
            } catch (const std::runtime_error&) {
                ++refused;
            } catch (const std::exception& error) {
                const std::string kept = reader.name + "-broke.json";
                // The text is kept as it was read, damage included, so that the failure can be
                // replayed from the file.
                std::ofstream(kept, std::ios::binary) << text;
                std::cerr << reader.name << ": " << error.what() << " (input kept as " << kept << ")\n";
                return EXIT_FAILURE;
            }
        }
        std::cout << reader.name << ": " << inputs << " inputs, " << refused << " refused\n";
    }
    return EXIT_SUCCESS;
}
