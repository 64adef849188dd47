/*
 * Checks how a locale picks one of the game's languages, what texts that language gives, and which
 * title image goes with a locale. The first three tests build a LanguageManager from a locale and
 * a console and ask it for its code or a text; the last passes the raw locale to translations.
 */
#include <gmock/gmock.h>

#include "core/languageManager.h"
#include "support/playerFiles.h"

namespace core {
namespace {

TEST(Language, IsChosenFromTheLocale) {
    // A language without texts of its own falls back, and not always to English: nl-NL gives en,
    // but eu gives es and uk-UA gives ru. Hyphen or underscore, capitals and an ending such as
    // .UTF-8 do not change the answer.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "en"},
        {"C", "en"},
        {"nl-NL", "en"},
        {"fr-CA", "fr"},
        {"de_DE@euro", "de"},
        {"ca-ES", "es"},
        {"eu", "es"},
        {"uk-UA", "ru"},
        {"zh-HK", "zh-tw"},
        {"zh-Hant", "zh-tw"},
        {"zh-TW", "zh-tw"},
        {"zh-Hans", "zh-cn"},
        {"zh_TW.UTF-8", "zh-tw"},
        {"zh_CN.UTF-8", "zh-cn"},
        {"TR", "tr"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(LanguageManager(locale, {}).getLanguage(), code) << locale;
}

TEST(Language, AnnouncesItselfAndAnswersInItsOwnWords) {
    support::PlayerFiles files;
    EXPECT_EQ(LanguageManager("it_IT", files.console).getString(TextKey::yes), "Sì");
    EXPECT_THAT(files.printed, testing::ElementsAre("userLang = it"));
    EXPECT_EQ(LanguageManager("en", {}).getString(TextKey::settingsReset), "Reset Data");
}

TEST(Language, EveryLanguageHasEveryText) {
    for (const std::string_view code : {"en", "fr", "it", "es", "ru", "tr", "zh-cn", "zh-tw", "de", "pt", "ja", "ko"}) {
        const LanguageManager language(code, {});
        EXPECT_EQ(language.getLanguage(), code);
        // The last text is in its place only when none before it was left out.
        EXPECT_THAT(language.getString(TextKey::notificationOther), testing::HasSubstr("@")) << code;
    }
}

TEST(Language, TitleImagesGoByTheLocaleAndNotTheChosenLanguage) {
    EXPECT_EQ(translations("pt_BR.UTF-8"), "name_brazilianp");
    EXPECT_EQ(translations("zh-TW"), "name_chinese");
    // The same locale gets Russian texts from LanguageManager, yet no title image here.
    EXPECT_EQ(translations("uk-UA"), std::nullopt);
}

}  // namespace
}  // namespace core
