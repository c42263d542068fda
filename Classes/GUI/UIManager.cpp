#include "Classes/GUI/UIManager.h"

#include "Engine/Core/Log.h"

bool UIManager::isValid(WINDOW_ID id)
{
    if (id == WINDOW_ID_NONE)
        return false;
    return engine::check(id >= 0 && id < windowIdCount);
}

Form* UIManager::createForm(WINDOW_ID id, Form* form)
{
    if (!isValid(id))
        return nullptr;
    _forms[size_t(id)] = form;
    return form;
}

Form* UIManager::findForm(WINDOW_ID id) const
{
    return isValid(id) ? _forms[size_t(id)] : nullptr;
}

void UIManager::releaseForm(WINDOW_ID id)
{
    if (isValid(id))
        _forms[size_t(id)] = nullptr;
}

std::vector<int> UIManager::openIds() const
{
    std::vector<int> ids;
    for (int id = 0; id < windowIdCount; ++id)
        if (_forms[size_t(id)])
            ids.push_back(id);
    return ids;
}
