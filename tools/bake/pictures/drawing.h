// An SVG source, made to stand alone: what it borrows from other files is copied in, and its shorthands written out.
#pragma once

#include <filesystem>
#include <vector>

#include <pugixml.hpp>

#include "bake/pictures/bitmap.h"

namespace bake {

class Drawing {
public:
    /// References to other files resolve from `sources`, wherever the drawing lies. One that leads nowhere throws.
    Drawing(const std::filesystem::path& file, std::filesystem::path sources);

    [[nodiscard]] pugi::xml_node root() const { return document.document_element(); }
    [[nodiscard]] Size size() const;

    /// The drawing's own file, then each that it borrows from.
    [[nodiscard]] const std::vector<std::filesystem::path>& files() const { return filesRead; }

private:
    void resolveReferences(pugi::xml_node tree, const std::string& ownPrefix);
    std::string resolve(const std::string& reference, const std::string& ownPrefix);
    void borrow(const std::string& name);

    std::filesystem::path sourceFolder;
    std::vector<std::filesystem::path> filesRead;
    std::vector<std::string> idsWanted;
    pugi::xml_document document;
};

}  // namespace bake
