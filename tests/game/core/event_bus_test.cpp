/*
 * Checks the event bus by subscribing listeners, sending events and comparing the order in which
 * callbacks ran with an expected list. The fixture holds that shared call log and the world, and
 * sends go through the event manager singleton. Listeners are locals of the test bodies, so they
 * are gone before the fixture's log and world are. Many cases change subscriptions from inside a
 * running callback, because that is where the list being walked, the listener's own callback table
 * and object lifetimes can get out of step. The last tests cover priority comparison and the table
 * of game event ids.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/event_listener.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Kavo::Singleton;
using Kavo::Event::EventData;
using Kavo::Event::EventListener;
using Kavo::Event::EventManager;
using Kavo::Event::EventResult;

namespace {

// Both test ids lie outside the game's own table, which runs from 0 to 10, so no game event shares
// a number with them.
constexpr int kEvent = 42;
constexpr int kOtherEvent = 43;

// GoogleTest builds a new fixture object for each test, so every test begins with its own world
// and an empty log.
class EventBusTest : public ::testing::Test {
protected:
    // Subscribes the listener so that each delivery appends its name to the call log.
    void Record(EventListener& listener, const std::string& name, int priority = 0, int eventName = kEvent) {
        // The name is captured by copy because the callback outlives this call. The callback
        // returns nothing, which counts as no answer, so a recorded listener never ends a
        // dispatch.
        listener.ListenForEvent(
            eventName, [this, name](const EventData&) { calls.push_back(name); }, false, priority);
    }
    // An empty optional means that no listener answered; a filled one carries the answer that
    // ended the dispatch.
    std::optional<EventResult> Send(int eventName = kEvent, const EventData& data = {}) {
        return Singleton<EventManager>::Instance().SendEvent(eventName, data);
    }

    // Members are destroyed in reverse order, so the log goes before the world. Nothing that runs
    // while the world is torn down may write to calls.
    engine::World world;
    std::vector<std::string> calls;
};

TEST_F(EventBusTest, HigherPriorityFirstAndEqualPrioritiesInRegistrationOrder) {
    struct Case {
        std::vector<int> priorities;  // listener i registers with priorities[i]
        std::vector<std::string> order;
    };
    // The last case mixes both rules: listeners 1 and 3 share priority 10 and go first in
    // registration order, then 0 and 2 with priority 5, then 4 with -1.
    const std::vector<Case> cases{
        {{0, 100}, {"1", "0"}},
        {{100, 0}, {"0", "1"}},
        {{0, 0, 0}, {"0", "1", "2"}},
        {{5, 10, 5, 10, -1}, {"1", "3", "0", "2", "4"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Declared inside the loop so that the listeners of one case leave the bus before the next
        // case sends the same event. Holding them by pointer keeps their addresses fixed while the
        // vector grows.
        std::vector<std::unique_ptr<EventListener>> listeners;
        for (size_t i = 0; i < c.priorities.size(); ++i) {
            listeners.push_back(std::make_unique<EventListener>());
            Record(*listeners.back(), std::to_string(i), c.priorities[i]);
        }
        EXPECT_FALSE(Send().has_value());
        EXPECT_EQ(calls, c.order);
    }
}

TEST_F(EventBusTest, FirstAnswerEndsTheDispatchAndReachesTheSender) {
    EventListener first, answering, later;
    Record(first, "first", 10);
    // The declared return type makes this callback one that can answer. The expected 42 is the
    // payload 21 doubled, and has nothing to do with the event id of the same value.
    answering.ListenForEvent(kEvent, [this](const EventData& data) -> std::optional<EventResult> {
        calls.push_back("answering");
        return EventResult(std::get<int>(data) * 2);
    });
    // Priority -10 puts this one behind the answering listener, so its absence from the log shows
    // that the answer cut the walk short.
    Record(later, "later", -10);

    const std::optional<EventResult> result = Send(kEvent, 21);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(std::get<int>(result->Response()), 42);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "answering"}));

    // An answer without a response still answers.
    EventListener silent;
    silent.ListenForEvent(kOtherEvent, [](const EventData&) { return std::optional<EventResult>(EventResult()); });
    const auto empty = Send(kOtherEvent);
    ASSERT_TRUE(empty.has_value());
    // There are two kinds of empty: no optional value when nobody answered, and monostate inside
    // the result when someone answered without a response.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(empty->Response()));
}

TEST_F(EventBusTest, InactiveListenerIsSkippedUnlessItAskedToBeCalledWhenInactive) {
    EventListener skipped, inactiveButCalled, after;
    Record(skipped, "skipped", 3);
    // The third argument asks for delivery while inactive, the fourth is the priority. Priority 2
    // keeps this listener between the other two.
    inactiveButCalled.ListenForEvent(kEvent, [this](const EventData&) { calls.push_back("called"); }, true, 2);
    Record(after, "after", 1);
    skipped.SetActive(false);
    inactiveButCalled.SetActive(false);

    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"called", "after"}));

    // Reactivating is enough to be called again. The subscription stayed in place while inactive,
    // and so did its position at priority 3.
    skipped.SetActive(true);
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"skipped", "called", "after"}));
}

TEST_F(EventBusTest, StoppingALaterListenerDuringTheDispatchKeepsItsCallbackFromRunning) {
    EventListener stopper, stopped, last;
    stopper.ListenForEvent(kEvent, [&](const EventData&) {
        calls.push_back("stopper");
        // The send has already begun and the stopped listener's turn is still to come. Its own
        // subscription table no longer has the event by then, so nothing is called for it.
        stopped.StopListenForEvent(kEvent);
    }, false, 2);
    Record(stopped, "stopped", 1);
    Record(last, "last", 0);

    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"stopper", "last"}));
    EXPECT_FALSE(stopped.IsListener(kEvent));
}

TEST_F(EventBusTest, ListenerRegisteredDuringADispatchIsCalledFromTheNextSendOn) {
    EventListener registrar, newcomer;
    registrar.ListenForEvent(kEvent, [&](const EventData&) {
        calls.push_back("registrar");
        // Priority 100 would place the newcomer ahead of the registrar, whose turn has already
        // come, so it first shows up at the head of the next send. The check keeps the second send
        // from registering it twice.
        if (!newcomer.IsListener(kEvent)) Record(newcomer, "newcomer", 100);
    });

    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"registrar"}));
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"newcomer", "registrar"}));
}

TEST_F(EventBusTest, HandlerSubscribingToManyNewEventsDoesNotDisturbTheDispatch) {
    EventListener subscriber, later;
    subscriber.ListenForEvent(kEvent, [&](const EventData&) {
        calls.push_back("subscriber");
        // Adds 64 new ids, 1000 to 1063, while kEvent is being delivered. Both the bus's storage
        // and this listener's own table may have to grow underneath the running callback, and the
        // later listener must still get its turn.
        for (int id = 1000; id < 1064; ++id) subscriber.ListenForEvent(id, [](const EventData&) {});
    }, false, 1);
    Record(later, "later");
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"subscriber", "later"}));
    EXPECT_TRUE(subscriber.IsListener(1063));
}

TEST_F(EventBusTest, DestroyLeavesTheBusForEveryEvent) {
    EventListener listener;
    Record(listener, "a", 0, kEvent);
    Record(listener, "b", 0, kOtherEvent);
    ASSERT_TRUE(listener.IsListener(kEvent));

    listener.Destroy();
    EXPECT_FALSE(listener.IsListener(kEvent));
    EXPECT_FALSE(listener.IsListener(kOtherEvent));
    Send(kEvent);
    Send(kOtherEvent);
    EXPECT_TRUE(calls.empty());

    // It can listen again afterwards without a duplicate on the bus.
    engine::LogCapture log;
    // Registering a listener the bus already holds logs at Exception level, so a count of zero
    // proves that Destroy left no stale entry behind.
    Record(listener, "again");
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(EventBusTest, ListeningAgainReplacesTheCallbackButKeepsTheFirstRegistration) {
    engine::LogCapture log;
    EventListener relistener, middle;
    Record(relistener, "first", 10);
    Record(middle, "middle", 5);
    // Passes priority 0, which would put it behind the middle listener at 5 if it were honoured.
    // Only the callback is taken over; the bus keeps the entry made with priority 10.
    relistener.ListenForEvent(kEvent, [this](const EventData&) { calls.push_back("second"); }, false, 0);

    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "[EventManager] - Listener is already registered for this object."), 1);
    Send();
    // Still at priority 10, ahead of the middle one, but with the new callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "middle"}));
}

TEST_F(EventBusTest, ReplacingALaterSubscriptionDuringADispatchCallsTheNewCallbackInThatDispatch) {
    EventListener changer, newcomer, replaced;
    changer.ListenForEvent(kEvent, [&](const EventData&) {
        calls.push_back("changer");
        if (newcomer.IsListener(kEvent)) return;
        Record(newcomer, "newcomer", 5);  // changes the list this send walks
        // The replaced listener has not had its turn yet. Its callback is looked up at delivery,
        // not when the send starts, so the new one runs. The newcomer, in contrast, has to wait
        // for another send.
        Record(replaced, "new callback");
    }, false, 10);
    Record(replaced, "old callback");

    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "new callback"}));
}

TEST_F(EventBusTest, ReregisteringWithTheNewCallbackAlsoReplacesTheInactiveRule) {
    EventListener listener;
    Record(listener, "active only");
    // The first registration asked to be called only when active. The flag belongs to the callback
    // and is replaced with it, unlike the priority, which stays as first registered.
    listener.ListenForEvent(kEvent, [this](const EventData&) { calls.push_back("always"); }, true);
    listener.SetActive(false);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"always"}));
}

TEST_F(EventBusTest, NestedSendRunsToItsEndBeforeTheOuterDispatchGoesOn) {
    // The finish line's shape: the high-priority handler changes state, which sends another event.
    EventListener flow, player;
    flow.ListenForEvent(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE, [&](const EventData&) {
        calls.push_back("flow: finish line");
        // The nested send runs inside this handler, so the player sees the state change before
        // "flow: done" is logged and before its own finish line callback runs.
        Send(EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE, GameState::Finish);
        calls.push_back("flow: done");
    }, false, 100);
    player.ListenForEvent(EGameEventTypes::ON_MAIN_GAME_STATE_CHANGE, [&](const EventData& data) {
        calls.push_back(std::get<GameState>(data) == GameState::Finish ? "player: Finish" : "player: other");
    });
    player.ListenForEvent(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE,
                          [&](const EventData&) { calls.push_back("player: finish line"); });

    Send(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
    EXPECT_EQ(calls, (std::vector<std::string>{"flow: finish line", "player: Finish", "flow: done",
                                               "player: finish line"}));
}

TEST_F(EventBusTest, SendingOrRemovingWithoutRegistrationsDoesNothingAndLogsNothing) {
    engine::LogCapture log;
    EventListener stranger;
    EXPECT_FALSE(Send(12345).has_value());
    Singleton<EventManager>::Instance().RemoveListener(12345, stranger);
    stranger.StopListenForEvent(12345);

    EventListener listener;
    Record(listener, "kept");
    // Here the event does have a listener, just not this one. The removal must match by object and
    // leave the registered listener alone.
    Singleton<EventManager>::Instance().RemoveListener(kEvent, stranger);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
    // Only the bus's own creation was logged.
    for (const engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.level, engine::LogLevel::Info);
}

TEST_F(EventBusTest, PayloadsReachTheCallbackUnchanged) {
    EventListener listener;
    std::vector<EventData> received;
    listener.ListenForEvent(kEvent, [&](const EventData& data) { received.push_back(data); });
    const std::vector<EventData> sent{EventData{}, true, 7, std::string("ing_tomato"), GameState::Play};
    for (const EventData& data : sent) Send(kEvent, data);
    EXPECT_EQ(received, sent);
    // A string literal can convert to bool as well as to std::string, so this pins down which
    // alternative it ends up in.
    EXPECT_TRUE(std::holds_alternative<std::string>(EventData("literal")));
}

TEST_F(EventBusTest, ActiveSetterCallsTheHookEveryTimeEvenWithoutAChange) {
    struct Counting : EventListener {
        int changes = 0;
        void OnActiveChanged() override { ++changes; }
    } listener;
    EXPECT_TRUE(listener.Active());
    // The listener starts active, so the first two calls change no value, yet the hook runs for
    // them too: two calls with true and one with false make 3.
    listener.SetActive(true);
    listener.SetActive(true);
    listener.SetActive(false);
    EXPECT_EQ(listener.changes, 3);
    EXPECT_FALSE(listener.Active());
}

TEST_F(EventBusTest, CallbackThatStopsOrReplacesItselfFinishesSafely) {
    EventListener listener;
    const std::string tail(64, 'x');  // a capture too large for the callback's inline storage
    // The callback removes its own subscription and then still reads the captured tail. The
    // callable must therefore stay alive until it returns, even though the table has dropped it.
    listener.ListenForEvent(kEvent, [&, tail](const EventData&) {
        listener.StopListenForEvent(kEvent);
        calls.push_back("stopped " + tail.substr(0, 1));
    });
    listener.ListenForEvent(kOtherEvent, [&, tail](const EventData&) {
        // Replaces the running callback and then destroys the subscription as well, so the
        // replacement never gets a turn and the second send of this event finds nobody.
        listener.ListenForEvent(kOtherEvent, [&](const EventData&) { calls.push_back("replacement"); });
        listener.Destroy();
        calls.push_back("destroyed " + tail.substr(0, 1));
    });
    Send(kEvent);
    Send(kOtherEvent);
    Send(kOtherEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"stopped x", "destroyed x"}));
}

TEST_F(EventBusTest, ListenerFreedDuringADispatchIsNotCalledAfterwards) {
    EventListener killer;
    auto victim = std::make_unique<EventListener>();
    killer.ListenForEvent(kEvent, [&](const EventData&) {
        calls.push_back("killer");
        // The victim sits behind the killer and is freed before its turn, so the walk must not
        // touch it again. On the second send the pointer is already empty and reset does nothing.
        victim.reset();
    }, false, 1);
    Record(*victim, "victim");

    Send();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "killer"}));
}

TEST_F(EventBusTest, ListenerFreedWithoutDestroyLeavesTheBus) {
    {
        EventListener shortLived;
        Record(shortLived, "gone");
    }
    EventListener stays;
    Record(stays, "stays");
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
}

// A bare bus listener without a subscription table of its own: the bus alone decides whether
// it is called.
struct BareListener : Kavo::Event::IEventListener {
    // Must be set before the first send reaches this listener, since calling an empty
    // std::function throws.
    std::function<void()> onEvent;
    std::optional<EventResult> OnEvent(int, const EventData&) override {
        onEvent();
        return std::nullopt;
    }
};

TEST_F(EventBusTest, EachSendWalksTheListAsItStoodWhenThatSendBegan) {
    EventManager& bus = Singleton<EventManager>::Instance();
    BareListener changer, removed, added, last;
    int depth = 0;
    changer.onEvent = [&] {
        calls.push_back("changer " + std::to_string(depth));
        // Stops the recursion: without it the nested send would call this handler again without
        // end.
        if (depth > 0) return;
        // The outer send still delivers to the removed listener, because a bare listener has no
        // table of its own to refuse the call. It must stay alive until that send is over.
        bus.RemoveListener(kEvent, removed);
        bus.RegisterListener(kEvent, added, 50);
        ++depth;
        Send();  // a nested send of the same event sees the changed list
        --depth;
    };
    removed.onEvent = [&] { calls.push_back("removed " + std::to_string(depth)); };
    added.onEvent = [&] { calls.push_back("added " + std::to_string(depth)); };
    last.onEvent = [&] { calls.push_back("last " + std::to_string(depth)); };
    bus.RegisterListener(kEvent, changer, 100);
    bus.RegisterListener(kEvent, removed, 10);
    bus.RegisterListener(kEvent, last, 0);

    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"changer 0", "changer 1", "added 1", "last 1", "removed 0", "last 0"}));
    // The removed listener is left out because it already left the bus in the callback.
    for (BareListener* listener : {&changer, &added, &last}) bus.ForgetListener(*listener);
}

TEST_F(EventBusTest, ChangesDuringANestedSendReachEverySendInProgressOfThatList) {
    EventListener first, newcomer, middle, last;
    int depth = 0;
    first.ListenForEvent(kEvent, [&](const EventData&) {
        calls.push_back("first " + std::to_string(depth));
        if (depth == 0 && !newcomer.IsListener(kEvent)) {
            Record(newcomer, "newcomer", 75);  // changes the list the outer send walks
            ++depth;
            Send();
            --depth;
        } else if (depth == 1) {
            // Both sends still have the last listener ahead of them, and both must skip it. The
            // newcomer at 75 is seen by the nested send only, as the outer one began before it was
            // registered.
            last.StopListenForEvent(kEvent);  // changes it again, under both sends
        }
    }, false, 100);
    middle.ListenForEvent(kEvent, [&](const EventData&) { calls.push_back("middle " + std::to_string(depth)); },
                          false, 50);
    Record(last, "last");

    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "first 1", "newcomer", "middle 1", "middle 0"}));
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "newcomer", "middle 0"}));
}

TEST_F(EventBusTest, EventIdsOnEitherSideOfTheIndexedRangeReachOnlyTheirOwnListeners) {
    EventManager& bus = Singleton<EventManager>::Instance();
    // A negative id, zero, the neighbours 63 and 64, and 1048576 cover small, large and
    // out-of-range indexes.
    const std::vector<int> ids{-5, 0, 63, 64, 1 << 20};
    std::vector<std::unique_ptr<EventListener>> listeners;
    for (const int id : ids) {
        listeners.push_back(std::make_unique<EventListener>());
        Record(*listeners.back(), std::to_string(id), 0, id);
    }
    for (const int id : ids) {
        calls.clear();
        Send(id);
        EXPECT_EQ(calls, std::vector<std::string>{std::to_string(id)});
        EXPECT_EQ(bus.ListenerCount(id), 1) << id;
    }
    calls.clear();
    // Each of these is one away from a registered id, so an id that was clamped or mapped to the
    // wrong slot would show up as a delivery or a count.
    for (const int neighbour : {-4, 1, 62, 65, (1 << 20) - 1}) {
        EXPECT_FALSE(Send(neighbour).has_value());
        EXPECT_EQ(bus.ListenerCount(neighbour), 0) << neighbour;
    }
    EXPECT_TRUE(calls.empty());
}

class ListeningComponent : public engine::Component {
public:
    // Set only after AddComponent returns, so it must be filled in before the first tap event. The
    // callback reads it at delivery.
    std::vector<std::string>* calls = nullptr;
    void Awake() override {
        m_eventListener.ListenForEvent(EGameEventTypes::ON_TAP_COMMON_START_UI,
                                       [this](const EventData&) { calls->push_back("tap"); });
    }
    void OnDestroy() override { m_eventListener.Destroy(); }

private:
    EventListener m_eventListener;
};

TEST_F(EventBusTest, ComponentsListenThroughTheBusServiceAndLeaveItWithTheirScene) {
    engine::LogCapture log;
    // The builder runs again on every load, so each load makes a new component that points at the
    // same log.
    world.RegisterScene("Level", [this](engine::World& w) {
        w.CreateGameObject("listener").AddComponent<ListeningComponent>().calls = &calls;
    });
    world.LoadSceneNow("Level");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Singleton] - \"EventManager\" has set up."), 1);
    world.Step();
    Send(EGameEventTypes::ON_TAP_COMMON_START_UI);
    EXPECT_EQ(calls, (std::vector<std::string>{"tap"}));

    // Reloading replaces the component: one registration again, on the same surviving bus.
    world.LoadSceneNow("Level");
    world.Step();
    calls.clear();
    Send(EGameEventTypes::ON_TAP_COMMON_START_UI);
    EXPECT_EQ(calls, (std::vector<std::string>{"tap"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Singleton] - \"EventManager\" has set up."), 1);
}

TEST(EventManagerContainerTest, HigherPriorityComparesFirstAndAbsentComparesEqual) {
    // The order depends on priority alone, so the containers need no listener. A negative result
    // means that this one goes first.
    const EventManager::ListenerContainer low(nullptr, 0), high(nullptr, 100), alsoLow(nullptr, 0);
    EXPECT_LT(high.CompareTo(&low), 0);
    EXPECT_GT(low.CompareTo(&high), 0);
    EXPECT_EQ(low.CompareTo(&alsoLow), 0);
    EXPECT_EQ(high.CompareTo(nullptr), 0);
}

TEST(GameEventTypesTest, IdsAndNamesAreTheGameTable) {
    const std::vector<std::pair<int, std::string_view>> table{
        {0, "ON_PLAYER_NAME_CHANGE"},
        {1, "ON_CLICK_RUNNER_END_UI_CONTINUE"},
        {2, "ON_CLICK_RUNNER_START_UI_START"},
        {3, "ON_FINISH_UI_CLICK_NEXT_BTN"},
        {4, "ON_TAP_COMMON_START_UI"},
        {5, "ON_COMMON_MONEY_ANIM_UNIT_FLY_FINISH"},
        {6, "ON_PLAYER_COIN_CHANGE"},
        {7, "ON_MAIN_GAME_STATE_CHANGE"},
        {8, "ON_PLAYER_GET_INTEGREDIENT"},
        {9, "ON_PLAYER_ENTER_FINISH_LINE"},
        {10, "ON_PLAYER_HIT_OBSTACLE"},
    };
    const auto ids = EnumHelper::ToList<EGameEventTypes::Id>();
    // The loop below indexes ids by table row, so a different length has to end the test here.
    ASSERT_EQ(ids.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(static_cast<int>(ids[i]), table[i].first);
        EXPECT_EQ(EnumHelper::Name(ids[i]), table[i].second);
    }
    EXPECT_EQ(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT, 8);
}

}  // namespace
