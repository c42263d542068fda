/*
 * Chooses the class of a target from the type number in its record. Create() tests for paint areas
 * first; other types go to createKind(), which tests for replaced pictures and then switches over
 * the single types. The result may be null, which is logged and passed on to the caller.
 */
#include "Classes/GUI/Game/Monster/MonsterFactory.h"

#include "Classes/GUI/Game/Monster/MonsterChuifengji.h"
#include "Classes/GUI/Game/Monster/MonsterDouDou.h"
#include "Classes/GUI/Game/Monster/MonsterGeneral.h"
#include "Classes/GUI/Game/Monster/MonsterPaomo.h"
#include "Classes/GUI/Game/Monster/MonsterReplace.h"
#include "Classes/GUI/Game/Monster/MonsterShader.h"
#include "Classes/GUI/Game/Monster/MonsterShuidi.h"
#include "Classes/GUI/Game/Monster/MonsterShuizi.h"
#include "Classes/GUI/Game/Monster/MonsterTiepian.h"
#include "Classes/GUI/Game/Monster/MonsterYandai.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

bool isPaintArea(int type)
{
    // Types 19 to 26 are inclusive; their neighbours 17 and 18 are replaced pictures instead.
    return type == 1 || type == 4 || type == 10 || (type >= 19 && type <= 26);
}

// The pictures that a sub-menu choice replaces: garments and the pieces of the girl.
bool isReplacedPicture(int type)
{
    return type == 17 || type == 18 || (type >= EGameMonsterType_PairedGarment && type <= 35);
}

MonsterBase* createKind(const Monster* record)
{
    // Ranges are tested before the switch, so a case added below for a type in the range would
    // never be reached.
    if (isReplacedPicture(record->getMType()))
        return MonsterReplace::createInst(record);
    switch (int(record->getMType()))
    {
    case EGameMonsterType_HairFoam:
    case EGameMonsterType_FaceFoam:
        return MonsterPaomo::createInst(record);
    case EGameMonsterType_WetHair:
        return MonsterChuifengji::createInst(record);
    case EGameMonsterType_Stain:
        return MonsterShuizi::createInst(record);
    case EGameMonsterType_Drop:
        return MonsterShuidi::createInst(record);
    case EGameMonsterType_Pimple:
        return MonsterDouDou::createInst(record);
    case EGameMonsterType_PatchSpot:
        return MonsterTiepian::createInst(record);
    case EGameMonsterType_EyeBag:
        return MonsterYandai::createInst(record);
    // These types make no target on purpose, yet Create() still logs the null.
    case EGameMonsterType_Nothing:
    case EGameMonsterType_None:
        return nullptr;
    default:
        // A type without a case of its own becomes a plain target, with no log entry.
        return MonsterGeneral::createInst(record);
    }
}

} // namespace

MonsterBase* MonsterFactory::Create(const Monster* record)
{
    if (!check(record != nullptr))
        return nullptr;
    MonsterBase* monster =
        isPaintArea(record->getMType()) ? MonsterShader::createInst(record) : createKind(record);
    check(monster != nullptr);
    return monster;
}
