/*
 * Gives `runBaker` a planner that limits the fonts before it creates any job.
 */
#include "bake/common/jobs.h"
#include "bake/pictures/painter.h"
#include "bake/pictures/plan.h"

int main(int argc, char** argv) {
    return bake::runBaker({argv, argv + argc}, [](const auto& sources, const auto& assets) {
        bake::useOnlyFontsIn(assets / "fonts");
        return bake::planPictures(sources, assets);
    });
}
