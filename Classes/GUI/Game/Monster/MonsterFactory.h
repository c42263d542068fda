#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// Makes the target of each record, of the kind that its type calls for.
class MonsterFactory : public kiv::Singleton<MonsterFactory, engine::Ref>
{
public:
    /// A target, not yet added anywhere; null for a record that makes none, which is logged.
    MonsterBase* Create(const Monster* record);
};
