// Look-ups by type: through a base class and an interface, kept right by adding and destroying during a
// frame, and in the order a plain cast over every component in creation order gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/IPointerClickHandler.h"

using namespace engine;

namespace {

// An interface that is no component, so finding it needs a cast across the hierarchy.
class Counter {
  public:
    virtual ~Counter() = default;
    virtual int Count() const = 0;
};

struct Piece : Component {
    std::string label;
};

// Counter and the click handler sit after Piece in the layout: found through them, the pointer must move.
struct Pawn : Piece, Counter, IPointerClickHandler {
    int clicks = 0;
    int Count() const override { return clicks; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

struct Plain : Component {};

// Runs the test's own code inside a frame's Update.
struct Driver : Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// What the look-up gave before it had an index: a dynamic_cast over every component in creation order.
template <class T>
std::vector<T*> ByPlainCast(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : Scene::Current()->components())
        if (auto* t = dynamic_cast<T*>(c))
            if (includeInactive || c->isActiveAndEnabled()) out.push_back(t);
    return out;
}

Pawn* AddPawn(SceneObject* o, const std::string& label) {
    Pawn* p = o->AddComponent<Pawn>();
    p->label = label;
    return p;
}

std::vector<std::string> Labels(const std::vector<Piece*>& pieces) {
    std::vector<std::string> out;
    for (Piece* p : pieces) out.push_back(p->label);
    return out;
}

class TypeLookupTest : public ::testing::Test {
  protected:
    // Every look-up of the test asked once first, so the indexes exist before the scene changes.
    void AskEverything() {
        FindObjectsOfType<Piece>(true);
        FindObjectsOfType<Counter>(true);
        FindObjectsOfType<IPointerClickHandler>(true);
        FindObjectOfType<Plain>();
    }
    // One frame whose Update runs `body`.
    void InFrame(std::function<void()> body) {
        driver_->onUpdate = std::move(body);
        engine_.Step(1.0 / 60);
        driver_->onUpdate = nullptr;
    }

    Engine engine_;
    Driver* driver_ = CreateObject("Driver")->AddComponent<Driver>();
};

TEST_F(TypeLookupTest, ComponentAddedDuringAFrameIsFoundThroughItsBaseAndItsInterfacesAtOnce) {
    SceneObject* holder = CreateObject("Holder");
    SceneObject* child = CreateObject("Child", &holder->transform());
    child->AddComponent<Plain>();
    engine_.Step(1.0 / 60);
    AskEverything();
    ASSERT_EQ(holder->GetComponent<Counter>(), nullptr);

    InFrame([&] {
        Pawn* pawn = AddPawn(child, "new");
        Counter* asCounter = pawn;
        IPointerClickHandler* asHandler = pawn;
        ASSERT_NE(static_cast<void*>(asCounter), static_cast<void*>(pawn));
        ASSERT_NE(static_cast<void*>(asHandler), static_cast<void*>(pawn));

        EXPECT_EQ(child->GetComponent<Piece>(), pawn);
        EXPECT_EQ(child->GetComponent<Counter>(), asCounter);
        EXPECT_EQ(child->GetComponent<IPointerClickHandler>(), asHandler);
        EXPECT_EQ(child->GetComponent<Component>(), child->components().front().get());
        EXPECT_EQ(child->GetComponents<Counter>(), std::vector<Counter*>{asCounter});
        EXPECT_EQ(holder->GetComponentInChildren<Counter>(), asCounter);
        EXPECT_EQ(holder->GetComponentsInChildren<IPointerClickHandler>(), std::vector<IPointerClickHandler*>{asHandler});
        EXPECT_EQ(child->GetComponentInParent<Piece>(), pawn);
        EXPECT_EQ(driver_->GetComponent<Counter>(), nullptr);
        EXPECT_EQ(FindObjectOfType<Counter>(), asCounter);
        EXPECT_EQ(FindObjectOfType<IPointerClickHandler>(), asHandler);
        EXPECT_EQ(FindObjectsOfType<Piece>(), std::vector<Piece*>{pawn});

        // The interface found is the component's own: a call through it lands on it.
        PointerEventData e;
        FindObjectOfType<IPointerClickHandler>()->OnPointerClick(e);
        EXPECT_EQ(FindObjectOfType<Counter>()->Count(), 1);
    });
}

enum class Kill { DeferComponent, DeferObject, NowComponent, NowObject };

struct DestroyCase {
    const char* name;
    Kill kill;
    bool foundUntilFrameEnds;
};

TEST_F(TypeLookupTest, ComponentDestroyedDuringAFrameIsFoundExactlyAsLongAsTheDestructionRulesSay) {
    const DestroyCase cases[] = {
        {"deferred, component", Kill::DeferComponent, true},
        {"deferred, object", Kill::DeferObject, true},
        {"at once, component", Kill::NowComponent, false},
        {"at once, object", Kill::NowObject, false},
    };
    for (const DestroyCase& k : cases) {
        SCOPED_TRACE(k.name);
        SceneObject* first = CreateObject("First");
        SceneObject* second = CreateObject("Second");
        Pawn* doomed = AddPawn(first, "doomed");
        Pawn* survivor = AddPawn(second, "survivor");
        engine_.Step(1.0 / 60);
        AskEverything();
        Ref<Pawn> doomedRef = doomed;

        InFrame([&] {
            switch (k.kill) {
                case Kill::DeferComponent: Destroy(doomed); break;
                case Kill::DeferObject: Destroy(first); break;
                case Kill::NowComponent: DestroyImmediate(doomed); break;
                case Kill::NowObject: DestroyImmediate(first); break;
            }
            // One of the same type added after it comes after it, as in creation order.
            Pawn* late = AddPawn(second, "late");
            const std::vector<std::string> expected =
                k.foundUntilFrameEnds ? std::vector<std::string>{"doomed", "survivor", "late"}
                                      : std::vector<std::string>{"survivor", "late"};
            EXPECT_EQ(Labels(FindObjectsOfType<Piece>()), expected);
            EXPECT_EQ(Labels(FindObjectsOfType<Piece>(true)), expected);
            EXPECT_EQ(FindObjectsOfType<Counter>(true), ByPlainCast<Counter>(true));
            EXPECT_EQ(FindObjectsOfType<IPointerClickHandler>(), ByPlainCast<IPointerClickHandler>(false));
            Counter* firstCounter = FindObjectOfType<Counter>();
            EXPECT_EQ(firstCounter, k.foundUntilFrameEnds ? static_cast<Counter*>(doomed) : survivor);
            EXPECT_EQ(static_cast<bool>(doomedRef), k.foundUntilFrameEnds);
            if (k.kill == Kill::DeferComponent) {
                EXPECT_EQ(first->GetComponent<Counter>(), static_cast<Counter*>(doomed));
            }
            if (k.kill == Kill::NowComponent) {
                EXPECT_EQ(first->GetComponent<Counter>(), nullptr);
                EXPECT_EQ(first->GetComponent<Piece>(), nullptr);
            }
            EXPECT_EQ(second->GetComponents<Piece>(), (std::vector<Piece*>{survivor, late}));
        });

        // The frame is over: every kind of destruction has happened, and the memory is released.
        EXPECT_FALSE(doomedRef);
        EXPECT_EQ(Labels(FindObjectsOfType<Piece>(true)), (std::vector<std::string>{"survivor", "late"}));
        EXPECT_EQ(FindObjectsOfType<Counter>(true), ByPlainCast<Counter>(true));
        DestroyImmediate(second);
        if (k.kill == Kill::NowComponent || k.kill == Kill::DeferComponent) DestroyImmediate(first);
        engine_.Step(1.0 / 60);
        EXPECT_EQ(FindObjectOfType<Piece>(true), nullptr);
    }
}

// A changing scene: each step changes it, then every look-up must equal the plain cast over the
// components in creation order, active only and with inactive ones.
TEST_F(TypeLookupTest, FindObjectsOfTypeKeepsCreationOrderThroughEveryKindOfChange) {
    SceneObject* a = CreateObject("A");
    SceneObject* b = CreateObject("B");
    SceneObject* c = CreateObject("C");
    std::vector<Pawn*> pawns;
    struct Change {
        const char* name;
        std::function<void()> apply;
        std::vector<std::string> activeLabels;
    };
    const std::vector<Change> changes = {
        {"created in object order", [&] { pawns = {AddPawn(a, "a1"), AddPawn(b, "b1"), AddPawn(c, "c1")}; },
         {"a1", "b1", "c1"}},
        {"added later to the first object comes last", [&] { pawns.push_back(AddPawn(a, "a2")); },
         {"a1", "b1", "c1", "a2"}},
        {"an object switched off", [&] { b->SetActive(false); }, {"a1", "c1", "a2"}},
        {"reparented under the inactive one", [&] { a->transform().SetParent(&b->transform(), false); }, {"c1"}},
        {"the parent back on", [&] { b->SetActive(true); }, {"a1", "b1", "c1", "a2"}},
        {"a component disabled", [&] { pawns[2]->SetEnabled(false); }, {"a1", "b1", "a2"}},
        {"one destroyed at once", [&] { DestroyImmediate(pawns[1]); }, {"a1", "a2"}},
        {"a child object made during the scene", [&] {
             SceneObject* d = CreateObject("D", &c->transform());
             d->AddComponent<Plain>();
             AddPawn(d, "d1");
         },
         {"a1", "a2", "d1"}},
        {"a deferred destruction, after its frame", [&] {
             Destroy(a);
             engine_.Step(1.0 / 60);
         },
         {"d1"}},
        {"the disabled one back on", [&] { pawns[2]->SetEnabled(true); }, {"c1", "d1"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        EXPECT_EQ(Labels(FindObjectsOfType<Piece>()), change.activeLabels);
        EXPECT_EQ(FindObjectsOfType<Piece>(), ByPlainCast<Piece>(false));
        EXPECT_EQ(FindObjectsOfType<Piece>(true), ByPlainCast<Piece>(true));
        EXPECT_EQ(FindObjectsOfType<Counter>(true), ByPlainCast<Counter>(true));
        EXPECT_EQ(FindObjectsOfType<IPointerClickHandler>(), ByPlainCast<IPointerClickHandler>(false));
        EXPECT_EQ(FindObjectsOfType<Plain>(true), ByPlainCast<Plain>(true));
        const auto active = ByPlainCast<Counter>(false);
        EXPECT_EQ(FindObjectOfType<Counter>(), active.empty() ? nullptr : active.front());
        engine_.Step(1.0 / 60);
        EXPECT_EQ(FindObjectsOfType<Piece>(true), ByPlainCast<Piece>(true)) << "after the frame";
    }
}

}  // namespace
