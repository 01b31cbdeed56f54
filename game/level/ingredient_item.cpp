/*
 * Fills a pickup from its ingredient key and handles the moment it is taken. Init stores the key
 * that OnTriggerEnter later sends and FlyOntoStack compares with the carried tile's; each image,
 * text and mark may be unset. A touch runs event, flight and removal, in that order.
 */
#include "game/level/ingredient_item.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/cooking/food_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/level/player_controller.h"
#include "game/ui/atlas_mgr.h"
#include "game/ui/consts.h"

void IngredientItem::Init(const std::string& id, bool isNormal) {
    IngredientID = id;
    // Without an atlas or an icon for the key, the image keeps its former sprite.
    if (AtlasMgr* atlases = AtlasMgr::Instance())
        if (const engine::Sprite* sprite = atlases->IngredientIconAtlas.GetSprite(id)) SetImage(sprite);
    if (m_ingredientName) m_ingredientName->SetText(Kavo::Singleton<FoodManager>::Instance().GetIngredientName(id));
    if (m_bgImage) m_bgImage->SetColor(isNormal ? m_normalBgColor : m_otherBgColor);
    if (m_normalMark) m_normalMark->SetActive(isNormal);
    if (m_otherMark) m_otherMark->SetActive(!isNormal);
}

void IngredientItem::SetImage(const engine::Sprite* sprite) {
    if (sprite && m_ingredientImage) m_ingredientImage->SetSprite(sprite);
}

void IngredientItem::OnTriggerEnter(engine::Collider& other) {
    if (!m_allowerTrigger || !other.GetGameObject().CompareTag(Consts::Tag::Player)) return;
    // Sent before the flight, which looks for a tile the player stacks in answer to this event.
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT,
                                                                     IngredientID);
    if (m_takenFlight) FlyOntoStack();
    // Last, as the flight is launched from this object.
    engine::Destroy(&GetGameObject());
}

// Onto the tile the player has just stacked for this pickup.
void IngredientItem::FlyOntoStack() {
    const PlayerController* player = PlayerController::Instance();
    if (!player || player->CarryIngredients.empty()) return;
    IngredientItem* tile = player->CarryIngredients.back().Get();
    // The top tile may hold another key; then nothing flies and the pickup just goes.
    if (tile && tile->IngredientID == IngredientID) LookFlight::Launch(GetGameObject(), tile->GetTransform(), *m_takenFlight);
}
