/*
 * Drives buttons, input fields and scroll views through simulated pointer and key input and checks
 * what their listeners receive. The helpers put input into the world's Input and then run a frame,
 * in which the EventSystem finds the element under the pointer and passes the press, drag or click
 * on. Positions come from CenterOf, so the tests aim at elements by their place on screen and not
 * by fixed pixels. Typing is different: it is called on the field directly and takes effect
 * without a frame.
 */
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() : canvas(Canvas::Create(world, "canvas")) {
        world.GetInput().SetScreen(1080, 1920, 401.0f);
        world.CreateGameObject("events").AddComponent<EventSystem>();
    }

    // A null parent means the fixture's canvas. The image is what makes the object a target for
    // raycasts; without it presses would pass by.
    GameObject& Element(const char* name, Transform* parent, glm::vec2 center, glm::vec2 size) {
        GameObject& object = world.CreateUIObject(name, parent ? parent : &canvas.GetTransform());
        Rect(object).SetSizeDelta(size);
        Rect(object).SetAnchoredPosition(center);
        object.AddComponent<Image>();
        return object;
    }

    // A button that counts its clicks.
    Button& CountingButton(const char* name, glm::vec2 center, int& clicks, Transform* parent = nullptr) {
        // The listener keeps a reference to the caller's counter, so the counter must live for as
        // long as the button can be clicked.
        Button& button = Element(name, parent, center, {200.0f, 100.0f}).AddComponent<Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    glm::vec2 CenterOf(Component& component) {
        // The component must be on a UI object under a canvas: the cast throws for a plain
        // transform, and dereferencing the empty result for an element without a canvas is
        // undefined.
        return *ScreenCenterOf(dynamic_cast<RectTransform&>(component.GetTransform()));
    }

    // Each of these helpers runs one frame, so a press and its release land in separate frames
    // unless a test calls the input directly.
    void Press(glm::vec2 at) {
        world.GetInput().PressAt(at);
        world.Step();
    }
    void MoveTo(glm::vec2 at) {
        world.GetInput().MoveTo(at);
        world.Step();
    }
    void Release() {
        world.GetInput().Release();
        world.Step();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release();
    }

    // Must stay declared before canvas: members are initialised in this order, and the canvas is
    // created inside the world.
    World world;
    Canvas& canvas;
};

TEST_F(EventSystemTest, PressAndReleaseOverAButtonClicksItExactlyOnce) {
    int clicks = 0;
    Button& button = CountingButton("ok", {0.0f, 0.0f}, clicks);
    Press(CenterOf(button));
    // The click belongs to the release, so the press alone must not count.
    EXPECT_EQ(clicks, 0);
    Release();
    EXPECT_EQ(clicks, 1);
    world.StepFrames(3);
    EXPECT_EQ(clicks, 1);

    // Down and up within one frame is a click too.
    world.GetInput().PressAt(CenterOf(button));
    // Both calls come before the single step, so the frame sees the pointer go down and up at once
    // and must not lose the click.
    world.GetInput().Release();
    world.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    int aClicks = 0;
    int bClicks = 0;
    Button& a = CountingButton("a", {0.0f, 200.0f}, aClicks);
    Button& b = CountingButton("b", {0.0f, -200.0f}, bClicks);
    // The buttons are 400 units apart and 100 high, so they do not overlap. The press is on a and
    // the release on b, and a click needs both on the same button.
    Press(CenterOf(a));
    MoveTo(CenterOf(b));
    Release();
    // Leaving the button and coming back before the release still clicks it.
    Press(CenterOf(b));
    MoveTo(CenterOf(a));
    MoveTo(CenterOf(b));
    Release();
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(bClicks, 1);
}

TEST_F(EventSystemTest, TheTopmostElementTakesThePress) {
    int clicks = 0;
    Button& button = CountingButton("button", {0.0f, 0.0f}, clicks);
    // A label inside the button passes the press up to it.
    GameObject& label = Element("label", &button.GetTransform(), {0.0f, 0.0f}, {100.0f, 40.0f});
    // The label's image is on top and takes the hit but has no button, so the press climbs through
    // its parents until it finds one.
    Tap(CenterOf(*label.GetComponent<Image>()));
    EXPECT_EQ(clicks, 1);

    // A panel drawn over the button swallows it; one that lets raycasts through does not.
    GameObject& cover = Element("cover", nullptr, {0.0f, 0.0f}, {400.0f, 400.0f});
    // The cover is a later sibling and not a child of the button, so the climb from it never
    // reaches the button and the press ends there.
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    cover.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 2);

    // The button on the higher canvas wins where two overlap.
    int topClicks = 0;
    Canvas& popups = Canvas::Create(world, "popups", 5);
    CountingButton("popup", {0.0f, 0.0f}, topClicks, &popups.GetTransform());
    // Both buttons have the same place and size, so the sorting order of 5 alone decides which
    // gets the tap.
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(topClicks, 1);
}

TEST_F(EventSystemTest, ButtonsThatCannotInteractIgnoreClicks) {
    int clicks = 0;
    Button& button = CountingButton("button", {0.0f, 0.0f}, clicks);
    const glm::vec2 at = CenterOf(button);

    // Three separate causes are tried: the button's own flag, a group on an ancestor and the
    // disabled component. Each is undone before the next, so a tap never has two reasons to fail.
    button.SetInteractable(false);
    Tap(at);
    button.SetInteractable(true);
    auto& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(at);
    group.SetInteractable(true);
    button.SetEnabled(false);
    Tap(at);
    button.SetEnabled(true);
    EXPECT_EQ(clicks, 0);

    // A button hidden between press and release is not clicked.
    Press(at);
    // Showing the button again afterwards must not revive the pending click; the tap further down
    // proves that it still works.
    button.GetGameObject().SetActive(false);
    Release();
    button.GetGameObject().SetActive(true);
    EXPECT_EQ(clicks, 0);
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickListenersRunInOrderAndCanBeRemoved) {
    Button& button = Element("button", nullptr, {0.0f, 0.0f}, {200.0f, 100.0f}).AddComponent<Button>();
    std::vector<std::string> calls;
    UIEvent<>::ListenerId second = 0;
    button.OnClick().AddListener([&] {
        calls.push_back("first");
        // Removes a listener while the event is being invoked: second is still waiting its turn
        // and must be skipped, without third being lost. The id is captured by reference because
        // it is assigned only after this lambda has been added.
        button.OnClick().RemoveListener(second);
    });
    second = button.OnClick().AddListener([&] { calls.push_back("second"); });
    button.OnClick().AddListener([&] { calls.push_back("third"); });
    Tap(CenterOf(button));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(button.OnClick().ListenerCount(), 2);

    button.OnClick().RemoveAllListeners();
    // Invoking directly and tapping are both tried, and neither may add to the two calls already
    // recorded.
    button.OnClick().Invoke();
    Tap(CenterOf(button));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventSystemTest, AnInputFieldTakesTypingWhileFocused) {
    GameObject& object = Element("name", nullptr, {0.0f, 300.0f}, {400.0f, 80.0f});
    InputField& field = object.AddComponent<InputField>();
    Text& label = world.CreateUIObject("text", &object.GetTransform()).AddComponent<Text>();
    Text& placeholder = world.CreateUIObject("placeholder", &object.GetTransform()).AddComponent<Text>();
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(5);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.OnValueChanged().AddListener([&](const std::string& text) { changes.push_back(text); });
    field.OnEndEdit().AddListener([&](const std::string& text) { ends.push_back(text); });
    EXPECT_TRUE(placeholder.Enabled());

    // Typing before the field has focus is dropped without a change event.
    field.Type("ignored");
    EXPECT_EQ(field.GetText(), "");
    Tap(CenterOf(field));
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(EventSystem::Current()->Selected(), &field);
    // The limit counts characters and not bytes: these five take nine bytes in UTF-8. Each
    // accepted character raises its own change event, and the rest are dropped without one.
    field.Type("Añ🍅bcdef");
    EXPECT_EQ(field.GetText(), "Añ🍅bc");
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "Añ", "Añ🍅", "Añ🍅b", "Añ🍅bc"}));
    // Each call removes one whole character, first c and then b. The label follows the text at
    // once, and the placeholder stays hidden while there is any text.
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(field.GetText(), "Añ🍅");
    EXPECT_EQ(label.GetText(), "Añ🍅");
    EXPECT_FALSE(placeholder.Enabled());

    // A press elsewhere ends the edit; typing no longer reaches the field.
    Tap(canvas.CanvasToScreen({0.0f, -500.0f}));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Añ🍅"}));
    field.Type("x");

    // Return, or a typed line break, ends it as well.
    Tap(CenterOf(field));
    field.Type("z");
    // The key is handled in the next frame, unlike Type, so the step is needed before the field is
    // tapped again.
    world.GetInput().PressKey(KeyCode::Return);
    world.Step();
    Tap(CenterOf(field));
    // The line break ends the edit and is not stored, so w finds no focused field. The x typed
    // earlier without focus is also absent from these texts.
    field.Type("y\nw");
    EXPECT_EQ(ends, (std::vector<std::string>{"Añ🍅", "Añ🍅z", "Añ🍅zy"}));
    EXPECT_EQ(field.GetText(), "Añ🍅zy");
}

TEST_F(EventSystemTest, InputFieldTextIsCutToTheLimitAndReportedOnlyWhenChanged) {
    InputField& field = Element("name", nullptr, {0.0f, 0.0f}, {400.0f, 80.0f}).AddComponent<InputField>();
    int changes = 0;
    field.OnValueChanged().AddListener([&](const std::string&) { ++changes; });
    field.SetText("Player");
    field.SetText("Player");
    field.SetCharacterLimit(3);
    EXPECT_EQ(field.GetText(), "Pla");
    field.SetTextWithoutNotify("Bob");
    // The first SetText and the cut from Player to Pla make two changes. Setting an equal text and
    // setting one without notifying add none.
    EXPECT_EQ(changes, 2);

    field.SetInteractable(false);
    Tap(CenterOf(field));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(EventSystemTest, DraggingAScrollViewScrollsItAndCancelsTheClick) {
    GameObject& view = Element("view", nullptr, {0.0f, 0.0f}, {400.0f, 400.0f});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = world.CreateUIObject("content", &view.GetTransform());
    Rect(content).SetAnchorMin({0.0f, 1.0f});
    Rect(content).SetAnchorMax({1.0f, 1.0f});
    Rect(content).SetPivot({0.5f, 1.0f});
    Rect(content).SetSizeDelta({0.0f, 1200.0f});
    scroll.SetContent(&Rect(content));
    scroll.SetHorizontal(false);
    int clicks = 0;
    Button& row = CountingButton("row", {0.0f, -100.0f}, clicks, &content.GetTransform());
    // The view is 400 high and the content 1200, which leaves 800 units to scroll. A normalized
    // position of 1 is the top and 0 the end.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);

    const glm::vec2 start = CenterOf(row);
    const float pixelsPerUnit = 1080.0f / 1280.0f;
    Press(start);
    MoveTo(start + glm::vec2(0.0f, 5.0f));  // under the drag threshold: nothing moves yet
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    // Goes 400 units up, or 337.5 pixels, which is half of the 800 and gives 0.5. The distance
    // counts from the press, so the pixels spent under the threshold are not lost. The 300 pixels
    // sideways are ignored because horizontal scrolling is off.
    MoveTo(start + glm::vec2(300.0f, 400.0f * pixelsPerUnit));
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Rect(content).AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Rect(content).AnchoredPosition().y, 400.0f, 1e-2f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-4f);

    // A drag never takes the content past its end.
    Press(CenterOf(scroll));
    // 1500 pixels are about 1778 units while 400 are left to scroll, so the position stops at 0.
    MoveTo(CenterOf(scroll) + glm::vec2(0.0f, 1500.0f));
    Release();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-4f);

    // A tap that stays still clicks as usual.
    scroll.SetVerticalNormalizedPosition(1.0f);
    // The row moved with the content, so its centre is looked up again after the scroll position
    // is reset.
    Tap(CenterOf(row));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyTheFirstEventSystemRuns) {
    world.CreateGameObject("second events").AddComponent<EventSystem>();
    int clicks = 0;
    Button& button = CountingButton("ok", {0.0f, 0.0f}, clicks);
    // Two running event systems could each deliver the tap, so a count of exactly one shows that
    // the second stays idle.
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::ControlAt(CenterOf(button)), &button);
}

}  // namespace
