/*
 * Carries out scene changes and view upkeep as queued requests. The request methods only append
 * closures to two queues, and `settle` runs them one at a time. A change goes through
 * `startChange`, an optional effect on the clock, and `finishChange`; both queues stand still
 * while the effect plays. A slot's `holder` is null whenever its view does not exist.
 */
#include "engine/scenes/sceneManager.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/display/display.h"

namespace engine {

SceneManager::SceneManager(Display& display)
    : display(display), layer(display.stage->addGroup()), effects(display.clock) {}

void SceneManager::define(std::string_view name, Factory factory) {
    slots[std::string(name)].factory = std::move(factory);
}

void SceneManager::gotoScene(std::string_view name, SceneEffect effect) {
    changes.emplace_back([this, name = std::string(name), effect] {
        if (name != current) startChange(name, effect);
    });
}

void SceneManager::reloadScene() {
    changes.emplace_back([this, name = current] {
        if (name != current || name.empty()) return;
        exitCurrent();
        finishChange(nullptr);
    });
}

void SceneManager::loadScene(std::string_view name) {
    // The name is looked up at once, so an undefined one throws at the caller. The reference stays
    // good while it waits, because map entries do not move.
    chores.emplace_back([this, &slot = slotOf(name)] { create(slot); });
}

void SceneManager::purgeScene(std::string_view name) {
    chores.emplace_back([this, name = std::string(name)] {
        if (name != current && slots.contains(name)) destroy(slotOf(name));
    });
}

void SceneManager::removeScene(std::string_view name) {
    purgeScene(name);
    chores.emplace_back([this, name = std::string(name)] {
        if (name != current && slots.contains(name)) slotOf(name).scene.reset();
    });
}

void SceneManager::settle() {
    while (!isPlayingEffect && !(chores.empty() && changes.empty())) {
        auto& queue = chores.empty() ? changes : chores;
        // Taken off the queue before it runs, since it may add requests of its own.
        const Action request = std::move(queue.front());
        queue.pop_front();
        request();
    }
}

void SceneManager::clear() {
    effects.clear();
    chores.clear();
    changes.clear();
    layer->removeChildren();
    slots.clear();
    current.clear();
    isPlayingEffect = false;
    display.pointers.unblock();
}

SceneManager::Slot& SceneManager::slotOf(std::string_view name) {
    const auto entry = slots.find(name);
    if (entry == slots.end()) throw std::logic_error(fmt::format("there is no scene named \"{}\"", name));
    return entry->second;
}

void SceneManager::create(Slot& slot) {
    if (slot.holder) return;
    if (!slot.scene) slot.scene = slot.factory();
    slot.holder = layer->addGroup();
    slot.holder->isVisible = false;
    slot.scene->view = slot.holder->addGroup();
    slot.scene->sceneCreate();
}

void SceneManager::destroy(Slot& slot) {
    if (!slot.holder) return;
    slot.scene->sceneDestroy();
    slot.scene->whileShown.clear();
    slot.scene->whileLoaded.clear();
    std::exchange(slot.holder, nullptr)->remove();
}

void SceneManager::exitCurrent() {
    display.pointers.block();
    if (current.empty()) return;
    Scene& scene = *slotOf(current).scene;
    scene.sceneExit();
    scene.whileShown.clear();
}

void SceneManager::startChange(const std::string& name, SceneEffect effect) {
    // Looked up before anything else, so an undefined name throws while the current scene is still
    // entered.
    Slot& incoming = slotOf(name);
    const Ref<Group> outgoing = current.empty() ? nullptr : slotOf(current).holder;
    exitCurrent();
    create(incoming);
    current = name;
    incoming.holder->isVisible = true;
    incoming.holder->toFront();
    if (effect.kind == SceneEffect::Kind::cut) {
        finishChange(outgoing);
        return;
    }

    isPlayingEffect = true;
    incoming.holder->alpha = 0;
    // At speed 2 each scene has half of the time: at progress 0.25 the old one is at alpha 0.5 and
    // the new at 0, and at 0.75 they are at 0 and 0.5. A cross-fade at 0.25 gives 0.75 and 0.25.
    const double speed = effect.kind == SceneEffect::Kind::fade ? 2 : 1;
    effects.keep(display.clock.startTransition(effect.time, [=, this, holder = incoming.holder](double progress) {
        if (outgoing) outgoing->alpha = std::max(0.0, 1 - progress * speed);
        holder->alpha = std::max(0.0, 1 - (1 - progress) * speed);
        if (progress < 1) return;
        isPlayingEffect = false;
        // Put at the front, so that `settle` enters the new scene before it runs any request that
        // waited out the effect.
        chores.emplace_front([this, outgoing] { finishChange(outgoing); });
    }));
}

void SceneManager::finishChange(const Ref<Group>& outgoing) {
    if (outgoing) {
        outgoing->isVisible = false;
        // An effect leaves this at 0, and a later cut to the scene would not set it.
        outgoing->alpha = 1;
    }
    display.pointers.unblock();
    slotOf(current).scene->sceneEnter();
}

}  // namespace engine
