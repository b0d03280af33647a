#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Event.h"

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
    EXPECT_EQ(ev.Count(), 1u);
}

}  // namespace
