/*
 * Reads one entry that can be chosen or won from its JSON record.
 */
#include "Classes/Entity/ItemSubMenu.h"

#include "Engine/Core/Log.h"

using namespace engine;

ItemSubMenu::ItemSubMenu(RecordReader& json)
{
    _id = json.integer("ID");
    // Logged before the other fields are read, so the log shows which entry was being built.
    logDebug("ItemSubMenuID{}", _id);
    _icon = json.text("Icon");
    _image = json.text("Image");
    _itemImage = json.text("ItemImage");
    _missionIcon = json.text("MissionIcon");
    _flag = json.integer("Flag");
    // The number converts directly: -1 becomes ESubMenuLock_Earned and 2 becomes
    // ESubMenuLock_Coins.
    _lock = ESubMenuLock(json.integer("Lock"));
    _price = json.integer("Price");
    _scale = json.integer("Scale");
    _textureResType = json.integer("TextureResType");
    _room = EGameRoom(json.integer("Room"));
    _page = json.integer("EPorpUI");
    _weight = json.integer("Weight");
}
