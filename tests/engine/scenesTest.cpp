/*
 * Checks the order in which scenes are made, created, entered, left and destroyed. Each scene logs
 * its own steps under its name, and the fixture starts every test with "a" entered and the log
 * empty.
 */
#include <gmock/gmock.h>

#include "engine/bareEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LoggingScene : public Scene {
public:
    LoggingScene(Clock& clock, std::string name, std::vector<std::string>& log, Action& onEnter)
        : Scene(clock), name(std::move(name)), log(log), onEnter(onEnter) {
        note("made");
    }

private:
    void sceneCreate() override {
        note("create");
        const auto page = view->addRect({.size = square(1000)});
        page->name = name;
        page->onTap([this](const TapEvent&) { return note("tap"); });
    }
    void sceneEnter() override {
        note("enter");
        // No expected log contains this timer. In the cross-fade test "a" would reach 5 s if its
        // timer outlived its exit.
        whileShown.after(5s, [this] { note("timer"); });
        // All scenes share this action, and the first to enter takes it. It is emptied before it
        // is called, so it runs once and may safely ask for another scene.
        if (const Action once = std::exchange(onEnter, {})) once();
    }
    void sceneExit() override { note("exit"); }
    void sceneDestroy() override { note("destroy"); }

    // Returns true so that a tap listener can pass it on as "handled".
    bool note(const std::string& what) {
        log.push_back(name + " " + what);
        return true;
    }

    std::string name;
    std::vector<std::string>& log;
    Action& onEnter;
};

}  // namespace

class Scenes : public BareEngine {
protected:
    Scenes() {
        for (const std::string name : {"a", "b", "c"}) {
            scenes.define(name, [=, this] { return std::make_unique<LoggingScene>(engine.clock, name, log, onEnter); });
        }
        scenes.gotoScene("a");
        host.step();
        log.clear();
    }

    // The page carries its scene's name. `at` throws when no such page exists, so a missing scene
    // fails the test instead of counting as invisible.
    double shown(const char* name) { return stage.findAll(name).at(0)->shownAlpha(); }

    SceneManager& scenes = engine.scenes;
    Action onEnter;
};

TEST_F(Scenes, ACrossFadeShowsBothAndBlocksPointersUntilEnter) {
    scenes.gotoScene("b", crossFade(1000ms));
    host.wait(250ms);
    EXPECT_EQ(scenes.currentName(), "b");
    EXPECT_NEAR(shown("a"), 0.75, 1e-6);
    EXPECT_NEAR(shown("b"), 0.25, 1e-6);
    host.click({});
    EXPECT_THAT(taken(), ElementsAre("a exit", "b made", "b create"));

    // The fade has 750 ms left, so "b" is then shown for 4.25 s, too short for its own timer.
    host.wait(5s);
    host.click({});
    EXPECT_THAT(taken(), ElementsAre("b enter", "b tap"));
    EXPECT_EQ(shown("a"), 0);
}

TEST_F(Scenes, RequestsDuringAChangeOrAnEnterWaitTheirTurn) {
    scenes.gotoScene("b", fade(1000ms));
    host.step();
    // The change to "b" is under way, so these two requests have to wait. "c" is asked for again
    // as "b" enters, yet it is made and entered once, and "a" is destroyed before "b" exits.
    scenes.gotoScene("c");
    scenes.purgeScene("a");
    onEnter = [&] { scenes.gotoScene("c"); };
    host.wait(1s);
    EXPECT_THAT(log, ElementsAre("a exit", "b made", "b create", "b enter", "a destroy", "b exit", "c made", "c create",
                                 "c enter"));
}

TEST_F(Scenes, APurgeKeepsTheSceneObjectAndARemovalDropsIt) {
    // Neither purge leaves a trace: "b" has not been made yet and "a" is the current scene.
    // Loading "b" then makes and creates it without showing it, so the tap still goes to "a".
    scenes.purgeScene("b");
    scenes.purgeScene("a");
    scenes.loadScene("b");
    host.step();
    host.click({});
    EXPECT_THAT(taken(), ElementsAre("b made", "b create", "a tap"));
    EXPECT_EQ(shown("b"), 0);

    // After the purge "b" is created again without a new "made", as its object was kept; after the
    // removal it is made afresh. Reloading only exits and enters "a".
    scenes.purgeScene("b");
    scenes.loadScene("b");
    scenes.removeScene("b");
    scenes.loadScene("b");
    scenes.reloadScene();
    host.step();
    EXPECT_THAT(taken(), ElementsAre("b destroy", "b create", "b destroy", "b made", "b create", "a exit", "a enter"));
}

}  // namespace engine
