/*
 * Builds the message window: a full-screen root with PopupMsg, and under it one object that
 * carries both the label and its fade group.
 */
#include "game/scenes/popup_msg_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rich_text.h"
#include "game/ui/popup_msg.h"

#include <glm/glm.hpp>

using engine::GameObject;
using engine::World;
using namespace ui_builders;

GameObject& BuildPopupMsg(World& world) {
    GameObject& root = Stretched(world, "PopupMsg", nullptr);
    auto& popup = AddWindow<PopupMsg>(root, true);
    // The label sits on the moving root, so its height is where every message starts.
    GameObject& message = Element(world, "MsgRoot", &root, {0, 200}, {1100, 110});
    // Having the group on the label's own object lets the message rise and fade as one while the
    // root stays put.
    popup.m_msgRoot = &message.AddComponent<engine::CanvasGroup>();
    popup.m_msgTxt = &AddLabel<engine::RichText>(message, "", 52, kWhite);
    AddOutline(message, 3.0f);
    return root;
}
