#pragma once
// The dish, ingredient and recipe tables checked against each other once they have loaded, so
// content that cannot play right is named at the start instead of showing up as lost levels.

namespace Kavo::Database {

class DatabaseManager;

// False, with an error line naming the table and record, when a recipe has no dish (no level of
// it could ever be won). A dish naming a recipe or an ingredient the tables lack, or listing
// no key ingredient (any stack would make it), is a warning naming the dish.
bool CheckTablesAgree(const DatabaseManager& databases);

}  // namespace Kavo::Database
