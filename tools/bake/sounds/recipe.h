// The plain text that instruments, ensembles and scores are written in.
//
// A line at the margin heads a block, and the indented lines below it are its body. A line is a keyword and its values,
// parted by spaces. A word that begins with # starts a comment.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct RecipeLine {
    std::string place;  ///< File and line number, for errors.
    std::string keyword;
    std::vector<std::string> values;

    /// These throw through `reject` when the value is missing or is not of its kind.
    [[nodiscard]] const std::string& word(std::size_t index) const;
    [[nodiscard]] double number(std::size_t index) const;
    [[nodiscard]] double positive(std::size_t index) const;
    [[nodiscard]] double numberOr(std::size_t index, double fallback) const;
    [[nodiscard]] double toNumber(std::string_view text) const;

    /// The pitch of a note such as "A4" (440 Hz), "Eb3" or "F#5", in equal temperament.
    [[nodiscard]] double toHertz(std::string_view note) const;

    [[noreturn]] void reject(std::string_view reason) const;
    [[noreturn]] void rejectKeyword() const;
};

struct RecipeBlock {
    RecipeLine heading;
    std::vector<RecipeLine> body;
};

std::vector<RecipeBlock> readRecipe(const std::filesystem::path& file);

}  // namespace bake
