/*
 * Loads an SVG and rewrites its tree until it needs no other file. Walking the attributes,
 * `resolveReferences` prefixes ids and passes references to `resolve`, which has `borrow` append
 * each foreign file to the root as a symbol; that symbol is then walked in the same way, so
 * borrowing recurses. The constructor checks the wanted ids once all files are in, and only then
 * multiplies the mirrored and repeated elements.
 */
#include "bake/pictures/drawing.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

pugi::xml_document parse(const fs::path& file) {
    pugi::xml_document document;
    const auto result = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), result.description()));
    return document;
}

/// The id that the root of a borrowed file gets, and that its other ids begin with.
std::string prefixOf(std::string name) {
    // "parts/bolt.svg" becomes "parts.bolt.svg.", and an id "head" in that file
    // "parts.bolt.svg.head", so equal ids from different files stay apart.
    std::ranges::replace(name, '/', '.');
    return name + '.';
}

/// Draws an element again under each transform, in a group that takes its place.
void addCopies(pugi::xml_node element, const std::vector<std::string>& transforms) {
    pugi::xml_node group = element.parent().insert_child_before("g", element);
    for (const auto& transform : transforms) {
        // The transform goes on a holder, so that one on the element itself still applies, and
        // applies first.
        pugi::xml_node holder = group.append_child("g");
        holder.append_attribute("transform") = transform.c_str();
        holder.append_copy(element).remove_attribute("id");
    }
    // The id moves to the group, so a reference to it shows the element with all its copies. The
    // original goes in front of them and is therefore painted first.
    if (const auto id = element.attribute("id")) group.append_copy(id);
    element.remove_attribute("id");
    group.prepend_move(element);
}

void writeOutSymmetry(pugi::xml_node tree) {
    const auto elements = tree.select_nodes(".//*[@data-mirror or @data-repeat]");
    // Last first, so that an element is complete before one around it is copied.
    for (auto index = elements.size(); index-- > 0;) {
        pugi::xml_node element = elements[index].node();
        // Without `data-repeat` the count is 1, which leaves only the mirror image to add.
        const int count = element.attribute("data-repeat").as_int(1);
        const bool isMirrored = element.attribute("data-mirror").as_bool();
        std::vector<std::string> transforms;
        // A count of 4 with a mirror gives turns of 0, 90, 180 and 270 degrees. The element itself
        // serves as the unmirrored turn of 0, so 7 transforms are added and 8 shapes drawn.
        for (int copy = 0; copy < count; ++copy) {
            const auto turn = fmt::format("rotate({})", 360.0 * copy / count);
            if (copy > 0) transforms.push_back(turn);
            if (isMirrored) transforms.push_back(turn + " scale(-1 1)");
        }
        addCopies(element, transforms);
    }
}

/// Makes an `<image>` of another drawing into a `<use>` of it, which stays sharp at any size.
void useInPlaceOfImage(pugi::xml_node image, pugi::xml_node symbol) {
    image.set_name("use");
    for (const char* side : {"width", "height"}) {
        // A size that the image lacks is taken from the symbol.
        if (!image.attribute(side)) image.append_copy(symbol.attribute(side));
    }
}

}  // namespace

Drawing::Drawing(const fs::path& file, fs::path sources)
    : sourceFolder(std::move(sources)), filesRead{file}, document(parse(file)) {
    if (size().width <= 0 || size().height <= 0) {
        throw std::runtime_error(fmt::format("{} needs a width and a height", file.string()));
    }
    if (!root().attribute("xmlns:xlink")) root().append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    resolveReferences(root(), "");

    std::set<std::string> ids;
    for (const auto& id : document.select_nodes("//@id")) ids.insert(id.attribute().value());
    for (const auto& id : idsWanted) {
        if (!ids.contains(id)) throw std::runtime_error(fmt::format("{} refers to a missing {}", file.string(), id));
    }
    writeOutSymmetry(root());
}

Size Drawing::size() const {
    return {root().attribute("width").as_int(), root().attribute("height").as_int()};
}

// librsvg can follow a reference into another file, but then looks for that file's gradients and masks in the first.
void Drawing::resolveReferences(pugi::xml_node tree, const std::string& ownPrefix) {
    // The attributes are collected before the loop starts, so symbols that `borrow` appends
    // meanwhile are not walked again here with the wrong prefix.
    for (const auto& found : tree.select_nodes("descendant-or-self::*/@*")) {
        pugi::xml_attribute attribute = found.attribute();
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id") {
            value.insert(0, ownPrefix);
        } else if (name.ends_with("href")) {
            // Has to come before the image is changed, because it is what puts the symbol under
            // the root.
            value = resolve(value, ownPrefix);
            if (found.parent().name() == std::string_view("image")) {
                useInPlaceOfImage(found.parent(), root().find_child_by_attribute("id", value.substr(1).c_str()));
            }
        }
        constexpr std::string_view opening = "url(";
        for (auto start = value.find(opening); start != std::string::npos; start = value.find(opening, start)) {
            start += opening.size();
            const auto length = value.find(')', start) - start;
            value.replace(start, length, resolve(value.substr(start, length), ownPrefix));
        }
        attribute = value.c_str();
    }
}

std::string Drawing::resolve(const std::string& reference, const std::string& ownPrefix) {
    const auto hash = reference.find('#');
    const std::string name = reference.substr(0, hash);
    const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
    // A drawing may name its own file. Its ids carry no prefix, even when a borrowed file refers
    // to them, whereas a bare "#id" belongs to whichever file it stands in.
    const bool isElsewhere = !name.empty() && sourceFolder / name != filesRead.front();
    if (isElsewhere) borrow(name);

    idsWanted.push_back((isElsewhere ? prefixOf(name) : name.empty() ? ownPrefix : "") + id);
    return '#' + idsWanted.back();
}

void Drawing::borrow(const std::string& name) {
    const fs::path file = sourceFolder / name;
    if (std::ranges::find(filesRead, file) != filesRead.end()) return;
    // Noted before its references are followed, so two files that borrow from each other do not
    // recurse without end.
    filesRead.push_back(file);

    pugi::xml_node symbol = root().append_copy(parse(file).document_element());
    symbol.set_name("symbol");
    // With a viewBox, the symbol scales to the size of the `<use>` that shows it.
    if (!symbol.attribute("viewBox")) {
        const auto box =
            fmt::format("0 0 {} {}", symbol.attribute("width").as_int(), symbol.attribute("height").as_int());
        symbol.append_attribute("viewBox") = box.c_str();
    }
    symbol.remove_attribute("id");
    // An empty id turns into the bare prefix, which is what a reference without a '#' resolves to.
    // As the first attribute it is set before the references inside the symbol are followed.
    symbol.prepend_attribute("id");
    resolveReferences(symbol, prefixOf(name));
}

}  // namespace bake
