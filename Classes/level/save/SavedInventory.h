#pragma once

class Character;
namespace tinyxml2 {
class XMLDocument;
}

/// The "inventory" element of the save game. An item placed in a level is kept by its id; any other by what it takes
/// to make it again, so that it travels between levels.
namespace SavedInventory {

void write(const Character& player, tinyxml2::XMLDocument& game);
void restore(Character& player, const tinyxml2::XMLDocument& game);

}
