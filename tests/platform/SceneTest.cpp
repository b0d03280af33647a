/*
 * Checks scene loading and the life of its objects: callback order, templates, destruction,
 * objects kept across loads and parenting. Recorder components write their callbacks to one shared
 * journal, which a test empties with Take and compares as a whole, so an extra or misplaced
 * callback fails as surely as a lost one. Loading and instantiating run Awake and OnEnable at
 * once, while Start and the updates need a Step. Deferred destruction and scene requests take
 * effect at the end of that step.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "support/Recorder.h"
#include "support/TestAssets.h"

using namespace engine;
using testing_support::Recorder;

namespace {

struct KeptHolder : Component {
    // Static, so the copy made by a second load meets the holder remembered from the first.
    static inline Ref<KeptHolder> instance;
    void Awake() override { KeepFirstInstance(this, instance); }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() : assets_(testing_support::EngineTestData()) {
        Recorder::Register();
        ComponentRegistry::Register<KeptHolder>("KeptHolder");
        // The journal is static and would otherwise carry lines over from an earlier test.
        Recorder::journal.clear();
    }
    // Hands over the lines so far and leaves the journal empty, so each expectation covers just
    // the callbacks since the previous Take.
    std::vector<std::string> Take() { return std::exchange(Recorder::journal, {}); }
    // The name must belong to an object that Find can see, because its result is dereferenced
    // directly.
    Recorder* RecorderOn(const char* name) { return SceneObject::Find(name)->GetComponent<Recorder>(); }

    testing_support::ScopedAssetDir assets_;
    Engine engine_;
};

using Lines = std::vector<std::string>;

TEST_F(SceneTest, LoadRunsAwakeAndEnableInFileOrderWithEveryObjectFindable) {
    // A gets both Awake and OnEnable before B's Awake. Start does not belong to the load; it waits
    // for the first Step.
    ASSERT_TRUE(engine_.scenes().LoadNow("Lifecycle"));
    // C is the last object, found from A's Awake; C switches itself off in Awake and gets no OnEnable.
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.found", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake"}));
    EXPECT_EQ(engine_.scenes().active(), "Lifecycle");

    engine_.Step(0.1);
    // The frame runs in phases: the starts, then the updates, then the late updates, each in
    // creation order. C switched itself off and takes no part.
    EXPECT_EQ(Take(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));

    // An object inactive in the file is created when first activated.
    Recorder* b = RecorderOn("B");
    ASSERT_TRUE(b->target);
    b->target->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"Hidden.Awake", "Hidden.OnEnable"}));
    engine_.Step(0.1);
    // Hidden was activated between frames, so its Start comes ahead of A.Update, and it then joins
    // each phase in last place.
    EXPECT_EQ(Take(), (Lines{"Hidden.Start", "A.Update", "B.Update", "Hidden.Update", "A.LateUpdate", "B.LateUpdate",
                             "Hidden.LateUpdate"}));
}

TEST_F(SceneTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Lifecycle"));
    engine_.Step(0.1);
    Take();
    RecorderOn("A")->spawnInUpdate = true;
    engine_.Step(0.1);
    // The new object awakes in the middle of A.Update, but gets no Start, Update or LateUpdate in
    // the frame that created it.
    EXPECT_EQ(Take(), (Lines{"A.Update", "Spawned.Awake", "Spawned.OnEnable", "B.Update", "A.LateUpdate",
                             "B.LateUpdate"}));
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Lines{"Spawned.Start", "A.Update", "B.Update", "Spawned.Update", "A.LateUpdate",
                             "B.LateUpdate", "Spawned.LateUpdate"}));
}

// Start goes by creation order, whatever order the components were enabled in. One that a Start enables
// starts in the same pass when it was created after the one starting, and in the next pass (after the
// fixed steps) when before it; one enabled and disabled again before the frame does not start.
struct StartProbe : Component {
    // Shared with FixedProbe, so that starts and fixed steps land in one sequence and their order
    // can be compared.
    static inline std::vector<std::string> journal;
    std::string name;
    std::vector<Ref<StartProbe>> enableOnStart;
    void Start() override {
        journal.push_back(name);
        for (const auto& p : enableOnStart)
            if (p) p->SetEnabled(true);
    }
};

struct FixedProbe : Component {
    void FixedUpdate() override {
        // A frame of 0.1 s holds several fixed steps. A run of them is written as a single
        // "fixed", which marks where the first start pass ended.
        if (StartProbe::journal.empty() || StartProbe::journal.back() != "fixed") StartProbe::journal.push_back("fixed");
    }
};

TEST_F(SceneTest, StartsFollowCreationOrderAndAStartCanEnableOthers) {
    CreateObject("Fixed")->AddComponent<FixedProbe>();
    engine_.Step(0.1);
    std::vector<StartProbe*> p;
    for (int i = 0; i < 6; ++i) {
        p.push_back(CreateObject("P" + std::to_string(i))->AddComponent<StartProbe>());
        p.back()->name = "P" + std::to_string(i);
        // Disabled before any frame has run, so the next Step starts none of the probes.
        p.back()->SetEnabled(false);
    }
    // P4 was created after P1 and P0 before it, which covers both sides of the rule. P3 enabling
    // P2 repeats the earlier case.
    p[1]->enableOnStart = {p[4], p[0]};
    p[3]->enableOnStart = {p[2]};
    engine_.Step(0.1);
    StartProbe::journal.clear();
    // Enabled in reverse of creation order on purpose, to show that the order of these calls does
    // not decide who starts first.
    p[3]->SetEnabled(true);
    p[1]->SetEnabled(true);
    p[5]->SetEnabled(true);
    p[5]->SetEnabled(false);
    engine_.Step(0.1);
    // P1 starts and enables P4 and P0; P3 starts and enables P2. P4 still lies ahead in the pass
    // and follows at once, while P0 and P2 were passed over and wait until after the fixed steps.
    // P5 was disabled again in time and is absent.
    EXPECT_EQ(StartProbe::journal, (Lines{"P1", "P3", "P4", "fixed", "P0", "P2"}));
    StartProbe::journal.clear();
    p[5]->SetEnabled(true);
    // The component stays enabled but its object is inactive, which also holds back the start. It
    // is postponed and not lost: activating the object later lets P5 start.
    p[5]->object()->SetActive(false);
    engine_.Step(0.1);
    EXPECT_EQ(StartProbe::journal, (Lines{"fixed"}));
    StartProbe::journal.clear();
    p[5]->object()->SetActive(true);
    engine_.Step(0.1);
    EXPECT_EQ(StartProbe::journal, (Lines{"P5", "fixed"}));
}

TEST_F(SceneTest, InstantiatedTemplateHasAwokenWhenTheCallReturns) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Lifecycle"));
    Take();
    Transform* parent = &SceneObject::Find("B")->transform();
    SceneObject* probe = Instantiate("Test/Probe", parent, Vector3(5, 0, 5));
    ASSERT_NE(probe, nullptr);
    // The root awakes and is enabled before its child Tip, and both are done before Instantiate
    // returns.
    EXPECT_EQ(Take(), (Lines{"Probe.Awake", "Probe.OnEnable", "Tip.Awake", "Tip.OnEnable"}));
    EXPECT_EQ(probe->transform().parent(), parent);
    EXPECT_EQ(probe->transform().position(), Vector3(5, 0, 5));
    // The position passed in is a world position. B contributes (1, 0, 2), which leaves (4, 0, 3)
    // as the local one.
    EXPECT_EQ(probe->transform().localPosition(), Vector3(4, 0, 3));
    // A reference inside a template is relative to the template's root.
    EXPECT_EQ(probe->GetComponent<Recorder>()->target.get(), &probe->transform().Find("Tip")->object());
    EXPECT_EQ(SceneObject::Find("B/Probe/Tip"), probe->GetComponent<Recorder>()->target.get());

    LogCapture log;
    // A missing template yields null and a single logged error.
    EXPECT_EQ(Instantiate("Test/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(SceneTest, ImmediateDestructionTakesEffectAtOnceDeferredAtFrameEnd) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Lifecycle"));
    engine_.Step(0.1);
    Take();
    // These Refs turn false once their target is destroyed, so they can be tested afterwards where
    // a raw pointer could not.
    Ref<SceneObject> a = SceneObject::Find("A");
    Ref<Recorder> aRec = a->GetComponent<Recorder>();
    SceneObject* b = SceneObject::Find("B");

    DestroyImmediate(b);
    // Hidden was never active, so it never awoke and gets no OnDestroy.
    EXPECT_EQ(Take(), (Lines{"B.OnDisable", "B.OnDestroy"}));
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    // A is the one left to count: C is switched off, and such objects are not reported.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);

    Destroy(a.get());
    // Destroy only marks the object. Until the frame ends it can be found and, as the journal
    // below shows, still receives its updates.
    EXPECT_TRUE(a);
    EXPECT_NE(SceneObject::Find("A"), nullptr);
    engine_.Step(0.1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(aRec);
    EXPECT_EQ(SceneObject::Find("A"), nullptr);
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(SceneTest, FailedLoadKeepsTheCurrentSceneAndNamesFileAndKey) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Lifecycle"));
    const auto dir = testing_support::EngineTestData() / "scenes";
    // Each expected line holds the scene name, the full file path, then the key where there is
    // one, and the reason.
    struct Case {
        const char* scene;
        std::string line;
    } cases[] = {
        {"BadType", "Scene 'BadType' failed to load: " + (dir / "BadType.json").string() +
                        ": objects[0].components[0].type: unknown component 'NoSuchThing'"},
        {"BadField", "Scene 'BadField' failed to load: " + (dir / "BadField.json").string() +
                         ": objects[0].components[0].fields.speed: unknown field of Recorder"},
        {"Dangling", "Scene 'Dangling' failed to load: " + (dir / "Dangling.json").string() +
                         ": objects[0].components[0].fields.target: no object at 'Nowhere/Else'"},
        {"Truncated", "Scene 'Truncated' failed to load: " + (dir / "Truncated.json").string() + ": not valid JSON"},
        {"Absent", "Scene 'Absent' failed to load: " + (dir / "Absent.json").string() + ": cannot open file"},
    };
    for (const auto& c : cases) {
        // A new capture per case keeps the error count to this scene's own message.
        LogCapture log;
        Take();
        EXPECT_FALSE(engine_.scenes().LoadNow(c.scene));
        EXPECT_TRUE(log.Contains(c.line)) << c.scene << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.scene;
        // With the journal emptied just before the load, any line here would mean that the failed
        // load had created new objects or begun to tear down the old ones.
        EXPECT_TRUE(Take().empty()) << c.scene << ": a failed load ran callbacks";
        EXPECT_EQ(engine_.scenes().active(), "Lifecycle");
        EXPECT_NE(SceneObject::Find("A"), nullptr);
    }
}

TEST_F(SceneTest, SceneRequestTakesEffectAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Lifecycle"));
    SceneManager::LoadScene("Kept");
    // The request is only noted: the old scene stays active and complete, and the coming frame
    // still runs in it before the switch.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lifecycle");
    EXPECT_NE(SceneObject::Find("A"), nullptr);
    engine_.Step(0.1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Kept");
    EXPECT_EQ(SceneObject::Find("A"), nullptr);
}

TEST_F(SceneTest, KeptObjectSurvivesLoadsAndLaterCopiesAreDestroyed) {
    ASSERT_TRUE(engine_.scenes().LoadNow("Kept"));
    Ref<SceneObject> first = SceneObject::Find("Holder");
    Ref<SceneObject> plain = SceneObject::Find("Plain");
    ASSERT_TRUE(engine_.scenes().LoadNow("Kept"));
    // Lets a frame end, so that a deferred destruction of the second holder has taken place before
    // the holders are counted.
    engine_.Step(0.1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(plain);
    EXPECT_EQ(FindObjectsOfType<KeptHolder>().size(), 1u);
    EXPECT_EQ(KeptHolder::instance->object(), first.get());
    // The old Plain is gone with its scene, as its Ref shows; this one came from the second load.
    EXPECT_NE(SceneObject::Find("Plain"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject* parent = CreateObject("Parent");
    parent->transform().SetPosition(Vector3(10, 0, 0));
    parent->transform().SetEulerAngles(Vector3(0, 90, 0));
    parent->transform().SetLocalScale(Vector3(2, 2, 2));
    SceneObject* child = CreateObject("Child");
    child->transform().SetPosition(Vector3(10, 0, 4));

    // The child is 4 units from a parent scaled by 2. To stay put in the world it needs a local
    // distance of 2 and a local scale of 0.5.
    child->transform().SetParent(&parent->transform());
    EXPECT_NEAR((child->transform().position() - Vector3(10, 0, 4)).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((child->transform().lossyScale() - Vector3(1, 1, 1)).magnitude(), 0.0f, 1e-4f);
    // Turning the parent swings the child round with it.
    parent->transform().SetEulerAngles(Vector3(0, 180, 0));
    // The parent turns by another 90 degrees, which swings the offset (0, 0, 4) round to (4, 0,
    // 0); added to the parent's (10, 0, 0) that gives 14.
    EXPECT_NEAR((child->transform().position() - Vector3(14, 0, 0)).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(SceneObject::Find("Parent/Child"), child);

    // Deactivating the parent hides the child from look-ups.
    parent->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Child"), nullptr);
    // A search through the parent's transform still reaches inactive children, unlike the global
    // look-up.
    EXPECT_NE(parent->transform().Find("Child"), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneTest, SceneEntriesFillATemplatesObjectsWithoutDuplicatingThem) {
    ASSERT_TRUE(engine_.scenes().LoadNow("KitFilled"));
    SceneObject* kit = SceneObject::Find("Kit");
    ASSERT_NE(kit, nullptr);
    SceneObject* board = SceneObject::Find("Kit/Board");
    ASSERT_NE(board, nullptr);
    // The scene's "Board" and "Slot" are the template's own, filled in; the new tile joins them.
    int boards = 0;
    // Adds 1 for each child with the name; two would mean that the scene's entry was added beside
    // the template's.
    for (Transform* c : kit->transform().children()) boards += c->object().name() == "Board";
    EXPECT_EQ(boards, 1);
    ASSERT_EQ(board->transform().children().size(), 2u);
    // The template's child keeps its place at the front and the scene's new one is appended.
    EXPECT_EQ(board->transform().children()[0]->object().name(), "Slot");
    EXPECT_FLOAT_EQ(board->transform().children()[0]->localPosition().x, 3.0f);
    EXPECT_EQ(board->transform().children()[1]->object().name(), "Tile_1x2");
    // The template's reference and the scene's reference both land on the one object at their path.
    EXPECT_EQ(kit->GetComponent<Recorder>()->target.get(), SceneObject::Find("Kit/Board/Slot"));
    EXPECT_EQ(SceneObject::Find("Reader")->GetComponent<Recorder>()->target.get(),
              SceneObject::Find("Kit/Board/Tile_1x2"));
    EXPECT_TRUE(SceneObject::Find("Kit/Panel") != nullptr);
    // Objects the template does not have are added as written, twice when written twice.
    int extras = 0;
    for (Transform* c : kit->transform().children()) extras += c->object().name() == "Extra";
    EXPECT_EQ(extras, 2);
    // A scene's list of calls replaces the template's whole, even when it is longer.
    Button* go = SceneObject::Find("Kit/Go")->GetComponent<Button>();
    ASSERT_EQ(go->onClick.persistentCalls().size(), 2u);
    // Runs both calls in the replaced list; their effect is that Board and Panel are switched off.
    go->onClick.Invoke();
    EXPECT_FALSE(board->activeSelf());
    // Panel is inactive by now, so it is looked up through Kit's transform and not by a global
    // path.
    EXPECT_FALSE(SceneObject::Find("Kit")->transform().Find("Panel")->object().activeSelf());
}

}  // namespace
