/*
 * Shows an ingredient key as icon, name and background, and sends the same key out when the player
 * touches the item. Init stores the key that OnTriggerEnter reports, so it has to come before the
 * touch.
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
#include "game/ui/atlas_mgr.h"
#include "game/ui/consts.h"

void IngredientItem::Init(const std::string& id, bool isNormal) {
    IngredientID = id;
    // Without an atlas manager or a matching sprite the former icon stays, while the name and
    // background are still set.
    if (AtlasMgr* atlases = AtlasMgr::Instance())
        if (const engine::Sprite* sprite = atlases->IngredientIconAtlas.GetSprite(id)) SetImage(sprite);
    if (m_ingredientName) m_ingredientName->SetText(Kavo::Singleton<FoodManager>::Instance().GetIngredientName(id));
    if (m_bgImage) m_bgImage->SetColor(isNormal ? m_normalBgColor : m_otherBgColor);
}

void IngredientItem::SetImage(const engine::Sprite* sprite) {
    if (sprite && m_ingredientImage) m_ingredientImage->SetSprite(sprite);
}

void IngredientItem::OnTriggerEnter(engine::Collider& other) {
    // With m_allowerTrigger off, a touch neither reports nor removes the item.
    if (!m_allowerTrigger || !other.GetGameObject().CompareTag(Consts::Tag::Player)) return;
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_PLAYER_GET_INTEGREDIENT,
                                                                     IngredientID);
    // Comes after the event, which takes IngredientID from this component.
    engine::Destroy(&GetGameObject());
}
