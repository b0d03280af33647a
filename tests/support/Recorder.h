// Test component that writes each lifecycle call it gets into one shared journal.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace testing_support {

// Each callback appends "<object name>.<call>" to the journal, so one list shows the order of
// calls across objects. The fields, registered for use by name, make an instance look up an
// object, switch itself off or spawn another along the way.
struct Recorder : engine::Component {
    // Outlives every instance and is not emptied by any method here, so entries add up until a
    // test clears it.
    static inline std::vector<std::string> journal;
    bool deactivateInAwake = false;
    std::string findInAwake;
    bool spawnInUpdate = false;
    engine::Ref<engine::SceneObject> target;

    void Note(const std::string& what) { journal.push_back(object()->name() + "." + what); }
    void Awake() override {
        Note("Awake");
        // On an object named A this adds "A.found" or "A.missing" right after "A.Awake".
        if (!findInAwake.empty()) Note(engine::SceneObject::Find(findInAwake) ? "found" : "missing");
        if (deactivateInAwake) object()->SetActive(false);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (spawnInUpdate) {
            // Cleared first so that later updates spawn nothing more; the new Recorder starts with
            // the flag off, so it does not spawn in turn.
            spawnInUpdate = false;
            engine::CreateObject("Spawned")->AddComponent<Recorder>();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    static void Register() {
        engine::ComponentRegistry::Register<Recorder>("Recorder")
            .Field("deactivateInAwake", &Recorder::deactivateInAwake)
            .Field("findInAwake", &Recorder::findInAwake)
            .Field("spawnInUpdate", &Recorder::spawnInUpdate)
            .Field("target", &Recorder::target);
    }
};

}  // namespace testing_support
