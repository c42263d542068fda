#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/Platform/SaveMapping.h"
#include "Engine/Core/Ref.h"

#include <string>

/// The settings store. A getter gives `fallback` for a setting that was never set; a setter saves at once.
class SaveManage : public kiv::Singleton<SaveManage, engine::Ref>
{
public:
    /// Names a setting by its `SAVE_ID` or by its key. An unknown id names nothing.
    struct Name
    {
        Name(SAVE_ID id) : key(SaveMapping::getSaveKey(id)) {}
        Name(const std::convertible_to<std::string_view> auto& text) : key(text) {}

        std::optional<std::string> key;
    };

    bool getBoolSave(const Name& name, bool fallback) const;
    void setBoolSave(const Name& name, bool value);
    int getIntSave(const Name& name, int fallback) const;
    void setIntSave(const Name& name, int value);
    float getFloatSave(const Name& name, float fallback) const;
    void setFloatSave(const Name& name, float value);
};
