// The scene protocol of the tool.
#include "config/scene_manager.h"

namespace oru::game {

SceneManager::~SceneManager() {
    delete current;
    delete next;
    delete incoming;
    delete outgoing;
}

void SceneManager::setCurrent(IScene* scene) {
    // Passing the scene that is already current neither deletes nor restarts it.
    if (scene == current) return;
    delete current;
    current = scene;
    if (current != nullptr) {
        // The back pointer goes in before start, so start can already use the manager.
        current->setManager(this);
        current->start();
    }
}

void SceneManager::setNext(IScene* scene) {
    // Setting the same pointer again keeps it; a different one, null included, deletes the scene
    // still waiting.
    if (next != scene) delete next;
    next = scene;
}

void SceneManager::setOutgoing(ITransition* transition) {
    if (outgoing != transition) delete outgoing;
    outgoing = transition;
}

void SceneManager::setIncoming(ITransition* transition) {
    if (incoming != transition) delete incoming;
    incoming = transition;
}

void SceneManager::updateTransition() {
    if (outgoing != nullptr)
        outgoing->update();
    else if (incoming != nullptr)
        incoming->update();
}

void SceneManager::draw() {
    if (current != nullptr && current->draw() != 0) return;
    if (outgoing != nullptr) {
        outgoing->draw();
        if (!outgoing->finished()) return;
        delete outgoing;
        outgoing = nullptr;
        // The old scene goes, next becomes current and is cleared, since leaving it set would
        // delete the same scene twice.
        delete current;
        current = next;
        next = nullptr;
        if (current != nullptr) {
            current->setManager(this);
            current->start();
        }
        // The incoming transition starts only now, after the new scene has started.
        if (incoming != nullptr) incoming->start();
    } else if (incoming != nullptr) {
        incoming->draw();
        if (incoming->finished()) {
            delete incoming;
            incoming = nullptr;
        }
    }
}

} // namespace oru::game
