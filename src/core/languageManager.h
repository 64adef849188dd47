// The interface texts in the player's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/console.h"
#include "core/languageStrings.h"

namespace core {

class LanguageManager {
public:
    /// Chooses the language for the whole run, from a locale such as "fr-CA" or "zh_TW.UTF-8". An empty one is English.
    LanguageManager(std::string_view locale, const Console& console);

    [[nodiscard]] std::string getString(TextKey key) const;
    [[nodiscard]] std::string getLanguage() const { return std::string(language->code); }

private:
    const Language* language;
};

/// The stem of the title image for a locale's language, where it has one.
std::optional<std::string> translations(std::string_view locale);

}  // namespace core
