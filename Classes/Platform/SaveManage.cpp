/*
 * Reads settings straight from the store but writes them through the functions of Save.h, so a
 * change made while a `SaveBatch` is open is stored with that batch. A name without a key gives
 * the fallback when read and is ignored when written.
 */
#include "Classes/Platform/SaveManage.h"

#include "Classes/Platform/Save.h"

using namespace engine;

bool SaveManage::getBoolSave(const Name& name, bool fallback) const
{
    return name.key ? store().getBool(*name.key, fallback) : fallback;
}

void SaveManage::setBoolSave(const Name& name, bool value)
{
    if (name.key)
        saveBool(*name.key, value);
}

int SaveManage::getIntSave(const Name& name, int fallback) const
{
    return name.key ? store().getInt(*name.key, fallback) : fallback;
}

void SaveManage::setIntSave(const Name& name, int value)
{
    if (name.key)
        saveInt(*name.key, value);
}

float SaveManage::getFloatSave(const Name& name, float fallback) const
{
    return name.key ? store().getFloat(*name.key, fallback) : fallback;
}

void SaveManage::setFloatSave(const Name& name, float value)
{
    if (name.key)
        saveFloat(*name.key, value);
}
