/*
 * Turns a locale name into one of the built-in languages. The name is lowercased and cut down to
 * language and region, mapped to the code of a table and looked up once, in the constructor; later
 * texts all come from the table found then. The title image starts from the same cleaned name but
 * has its own, shorter list.
 */
#include "core/languageManager.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace core {
namespace {

/// "zh_TW.UTF-8" and "zh-TW" both become "zh-tw".
std::string normalised(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of(".@")));
    for (char& letter : code) {
        letter = letter == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return code;
}

// Chinese is decided by the whole code, so "zh_HK.UTF-8" gives "zh-tw" and a bare "zh" gives
// "zh-cn". Other languages lose their region: "fr-CA" gives "fr".
std::string preferredCode(std::string_view locale) {
    const std::string code = normalised(locale);
    std::string prefix = code.substr(0, 2);
    if (prefix == "zh") return code == "zh-tw" || code == "zh-hk" || code == "zh-hant" ? "zh-tw" : "zh-cn";
    if (prefix == "ca" || prefix == "eu") return "es";
    if (prefix == "uk") return "ru";
    return prefix;
}

// A code that no table has, such as "nl" or the empty one, gets the first table.
const Language* languageFor(std::string_view locale) {
    const std::span<const Language> languages = languageStrings();
    const auto match = std::ranges::find(languages, preferredCode(locale), &Language::code);
    return match == languages.end() ? &languages.front() : &*match;
}

}  // namespace

LanguageManager::LanguageManager(std::string_view locale, const Console& console) : language(languageFor(locale)) {
    console.out(fmt::format("userLang = {}", language->code));
}

std::string LanguageManager::getString(TextKey key) const {
    return std::string(language->texts.at(static_cast<std::size_t>(key)));
}

std::optional<std::string> translations(std::string_view locale) {
    const std::string prefix = normalised(locale).substr(0, 2);
    if (prefix == "pt") return "name_brazilianp";
    if (prefix == "zh") return "name_chinese";
    if (prefix == "ja") return "name_japanese";
    if (prefix == "ko") return "name_korean";
    if (prefix == "ru") return "name_russian";
    return std::nullopt;
}

}  // namespace core
