/*
 * Walks a drawing in document order and applies each marked element to a workpiece. A step is
 * painted alone, at the drawing's full size, so its pixels line up with the piece; its attributes
 * supply the bevel. Later steps work on what earlier ones left, so the order of the elements
 * matters.
 */
#include "bake/pictures/relief.h"

#include <array>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/pictures/painter.h"

namespace bake {
namespace {

constexpr double usualSlope = 0.8;

constexpr std::array operations{std::pair{"data-plate", Operation::plate}, std::pair{"data-pocket", Operation::pocket},
                                std::pair{"data-cut", Operation::cut}};

double pixelsPerUnit(const Drawing& drawing) {
    // The numbers must be separated by white space. The first two are read only to reach the
    // width.
    std::istringstream box(drawing.root().attribute("viewBox").value());
    double left = 0;
    double top = 0;
    double width = 0;
    if (!(box >> left >> top >> width)) throw std::runtime_error("A relief needs a viewBox");
    // A width of 512 over a viewBox 128 wide gives 4, so a bevel of 2 units covers 8 pixels.
    return drawing.size().width / width;
}

/// Makes a `<use>` into a group around a copy of what it shows, whose steps can then be painted one by one.
void open(pugi::xml_node use) {
    const std::string id = std::string(use.attribute("xlink:href").value()).substr(1);
    use.set_name("g");
    // The copy drops its id, which must go on naming one element only.
    use.append_copy(use.select_node(fmt::format("//*[@id='{}']", id).c_str()).node()).remove_attribute("id");
}

class Machinist {
public:
    explicit Machinist(Drawing& source) : drawing(source), scale(pixelsPerUnit(source)), piece(source.size()) {}

    Workpiece run() && {
        for (const pugi::xml_node child : drawing.root()) visit(child);
        return std::move(piece);
    }

private:
    void visit(pugi::xml_node element) {
        for (const auto& [name, operation] : operations) {
            // Checked before a `<use>` is opened, so one that is itself a step is painted whole.
            // The attribute's presence decides: a width of 0 still makes a step, without a bevel.
            if (const auto width = element.attribute(name)) return carryOut(element, operation, width.as_double());
        }
        if (element.name() == std::string_view("use")) open(element);
        if (element.name() != std::string_view("g")) return;
        for (const pugi::xml_node child : element) visit(child);
    }

    void carryOut(pugi::xml_node step, Operation operation, double bevelWidth) {
        // `paint` finds an element by its id, so a nameless step needs one first.
        if (!step.attribute("id")) step.append_attribute("id") = fmt::format("step.{}", ++stepsNamed).c_str();
        piece.apply(operation, paint(drawing, drawing.size(), step.attribute("id").value()),
                    {.width = bevelWidth * scale,
                     .slope = step.attribute("data-slope").as_double(usualSlope),
                     .isRound = step.attribute("data-round").as_bool()});
    }

    Drawing& drawing;
    double scale;
    Workpiece piece;
    int stepsNamed = 0;
};

}  // namespace

Workpiece machine(Drawing& drawing) {
    return Machinist(drawing).run();
}

}  // namespace bake
