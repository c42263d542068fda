#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/Entity/RecordList.h"

/// How the player comes by a sub-menu entry.
enum ESubMenuLock : int
{
    /// A house that the hub gives as the player gets on.
    ESubMenuLock_Earned = -1,
    ESubMenuLock_Free,
    /// A rewarded video opens it until the game is closed.
    ESubMenuLock_Video,
    /// Bought once, and owned from then on.
    ESubMenuLock_Coins,
    /// A house that cannot be had yet.
    ESubMenuLock_Unavailable,
};

/// One thing to choose or to win: a colour, a garment, a studio background, a house.
class ItemSubMenu
{
public:
    explicit ItemSubMenu(RecordReader& json);

    int getID() const { return _id; }
    /// The picture of its button.
    const std::string& getSIcon() const { return _icon; }
    /// The picture that it puts on the girl, in the studio or in the hub.
    const std::string& getSImage() const { return _image; }
    /// The picture that the tool takes, or `noPicture` to keep its own.
    const std::string& getSItemImage() const { return _itemImage; }
    /// The picture in the girl's bubble when she asks for it.
    const std::string& getSMissionIcon() const { return _missionIcon; }
    /// A garment goes on the targets that have the same flag.
    int getSFlag() const { return _flag; }
    ESubMenuLock getSLock() const { return _lock; }
    int getSPrice() const { return _price; }
    /// The room that offers it, and the page of that room's tool bar.
    EGameRoom getRoom() const { return _room; }
    int getEPorpUI() const { return _page; }
    /// Its tickets in the draw of the girl's demand.
    int getWeight() const { return _weight; }

private:
    int _id;
    int _flag;
    ESubMenuLock _lock;
    int _price;
    int _scale;
    std::string _icon;
    std::string _image;
    std::string _itemImage;
    std::string _missionIcon;
    int _textureResType;
    EGameRoom _room;
    int _page;
    int _weight;
};

/// Everything that can be chosen or won, by id.
class ItemSubMenuList : public RecordList<ItemSubMenu>
{
public:
    using RecordList::RecordList;

    void initItemSubMenuList(const rapidjson::Value& document) { rebuild(document); }
    void releaseItemSubMenuList() { clear(); }
    const ItemSubMenu* getItemSubMenuByID(int id) const { return find(id); }
};
