/*
 * Checks how Event runs its handlers: in the order they were added, over a list fixed when the
 * raise begins, with duplicates allowed and destroyed owners left out. The census tests count
 * handlers over the events alive, and the SubscriptionCheck tests show that a handler left on a
 * static event becomes a test failure. Tests that create objects set up an Engine first.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "support/EventProbe.h"

using namespace engine;

namespace {

struct Listener : Component {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
};

TEST(EventTest, HandlersRunInOrderOverASnapshot) {
    Engine e;
    Event<int> ev;
    std::vector<std::string> calls;
    // Only the addresses matter, as owner keys for Add and Remove.
    int a = 0, b = 0;
    ev.Add(&a, [&](int) {
        calls.push_back("a");
        ev.Remove(&b);
        ev.Add(&a, [&](int) { calls.push_back("late"); });
    });
    ev.Add(&b, [&](int) { calls.push_back("b"); });
    ev.Raise(1);
    // Changes made during a raise apply from the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    // Handler a adds "late" once more here, but that copy would first run in a third raise, so
    // "late" appears once.
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST(EventTest, DuplicateSubscriptionsRunTwiceAndRemoveTakesOutOne) {
    Engine e;
    Event<int> ev;
    auto* l = CreateObject("L")->AddComponent<Listener>();
    ev.Add(l, &Listener::OnValue);
    ev.Add(l, &Listener::OnValue);
    ev.Raise(7);
    EXPECT_EQ(l->got, (std::vector<int>{7, 7}));
    ev.Remove(l, &Listener::OnValue);
    ev.Raise(8);
    EXPECT_EQ(l->got, (std::vector<int>{7, 7, 8}));
    ev.Remove(l, &Listener::OnValue);
    EXPECT_FALSE(ev.HasSubscribers());
}

TEST(EventTest, HandlerOfADestroyedOwnerIsSkippedAndDropped) {
    Engine e;
    Event<int> ev;
    auto* gone = CreateObject("Gone")->AddComponent<Listener>();
    auto* kept = CreateObject("Kept")->AddComponent<Listener>();
    ev.Add(gone, &Listener::OnValue);
    ev.Add(kept, &Listener::OnValue);
    DestroyImmediate(gone->object());
    ev.Raise(3);
    EXPECT_EQ(kept->got, (std::vector<int>{3}));
    // No Remove was called; the handler of the destroyed owner is gone all the same.
    EXPECT_EQ(ev.Count(), 1u);
}

void Nothing() {}

TEST(EventTest, TheCensusCountsOwnersThatAreNoObjectsAndDestroyedOnesOverEveryEventAlive) {
    Engine e;
    // Events elsewhere in the process may hold handlers, so foreign counts are compared with this
    // starting value.
    DropDestroyedHandlers();
    const std::size_t foreign = CountEventHandlers().foreign;
    int key = 0;
    {
        Event<int> a;
        Event<> b;
        auto* gone = CreateObject("Gone")->AddComponent<Listener>();
        auto* kept = CreateObject("Kept")->AddComponent<Listener>();
        a.Add(&key, [](int) {});
        a.Add(gone, &Listener::OnValue);
        b.Add(kept, [] {});
        b.Add(&Nothing);
        DestroyImmediate(gone->object());
        // The two foreign owners are &key on a and the plain function on b. The owner kept is a
        // live object and counts in neither number.
        EXPECT_EQ(CountEventHandlers().foreign, foreign + 2);
        EXPECT_EQ(CountEventHandlers().ofDestroyed, 1u);

        DropDestroyedHandlers();
        EXPECT_EQ(CountEventHandlers().ofDestroyed, 0u);
        EXPECT_EQ(a.Count(), 1u);
        EXPECT_EQ(b.Count(), 2u);
        a.Remove(&key);
        EXPECT_EQ(CountEventHandlers().foreign, foreign + 1);

        // A copy is an event of its own.
        Event<> c = b;
        // The copy brings its own Nothing, so the count rises from one to two; removing it from c
        // leaves the one in b.
        EXPECT_EQ(CountEventHandlers().foreign, foreign + 2);
        c.Remove(&Nothing);
        EXPECT_EQ(CountEventHandlers().foreign, foreign + 1);
    }
    // Events that go leave the census.
    EXPECT_EQ(CountEventHandlers().foreign, foreign);
}

// Stands for one of the game's static events.
Event<int> gStatic;
int gKey = 0;

TEST(SubscriptionCheckTest, AHandlerOfAnotherOwnerLeftOnAStaticEventFailsTheTest) {
    // The check reports when it is destroyed at the end of the inner block, while the handler is
    // still attached.
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::SubscriptionCheck check;
            gStatic.Add(&gKey, [](int) {});
        },
        "still holds a handler");
    gStatic.Remove(&gKey);
    EXPECT_FALSE(gStatic.HasSubscribers());
}

TEST(SubscriptionCheckTest, TheProbesHandlersGoWithTheScene) {
    int heard = 0;
    {
        // In a fixture's order: the check, the engine, the probe.
        testing_support::SubscriptionCheck check;
        Engine e;
        testing_support::EventProbes probe;
        gStatic.Add(probe.Get(), [&heard](int v) { heard += v; });
        gStatic.Raise(2);
        // A scene load takes the probe; the next subscription gets a new one.
        Scene::Current()->UnloadAll();
        gStatic.Raise(3);
        gStatic.Add(probe.Get(), [&heard](int v) { heard += 10 * v; });
        gStatic.Raise(4);
    }
    // The first handler adds 2, the raise of 3 reaches nobody, and the second handler adds 10 * 4.
    EXPECT_EQ(heard, 42);
    EXPECT_FALSE(gStatic.HasSubscribers());
    gStatic.Raise(5);
    EXPECT_EQ(heard, 42);
}

}  // namespace
