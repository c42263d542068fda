/*
 * Keeps a list of form pointers for each id, oldest first, so the last entry answers a search.
 */
#include "Classes/GUI/UIManager.h"

#include "Engine/Core/Log.h"

bool UIManager::isValid(WINDOW_ID id)
{
    // No id is an ordinary case and is turned away before the check; -2 or 30 fails the check
    // itself.
    if (id == WINDOW_ID_NONE)
        return false;
    return engine::check(id >= 0 && id < windowIdCount);
}

Form* UIManager::createForm(WINDOW_ID id, Form* form)
{
    if (!isValid(id))
        return nullptr;
    std::vector<Form*>& slot = _forms[size_t(id)];
    // Erasing first keeps a form from standing twice: adding A again to [A, B] gives [B, A].
    std::erase(slot, form);
    if (form)
        slot.push_back(form);
    return form;
}

Form* UIManager::findForm(WINDOW_ID id) const
{
    if (!isValid(id) || _forms[size_t(id)].empty())
        return nullptr;
    return _forms[size_t(id)].back();
}

void UIManager::releaseForm(WINDOW_ID id, const Form* form)
{
    if (isValid(id))
        std::erase(_forms[size_t(id)], form);
}

void UIManager::releaseForm(WINDOW_ID id)
{
    if (isValid(id))
        _forms[size_t(id)].clear();
}

std::vector<int> UIManager::openIds() const
{
    std::vector<int> ids;
    for (int id = 0; id < windowIdCount; ++id)
        if (!_forms[size_t(id)].empty())
            ids.push_back(id);
    return ids;
}
