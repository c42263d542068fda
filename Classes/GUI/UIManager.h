#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/GUI/WindowId.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <vector>

class Form;

/// The forms that exist, by id: how screens find each other, and how the factory opens each kind once.
/// A slot does not own its form: the form fills it when it is built and empties it when it is destroyed.
class UIManager : public kiv::Singleton<UIManager, engine::Ref>
{
public:
    /// Fills the slot of `id`, replacing whatever was there, and answers the form; null for no id.
    Form* createForm(WINDOW_ID id, Form* form);
    /// The form under `id`, or null.
    Form* findForm(WINDOW_ID id) const;
    /// Empties the slot of `id`.
    void releaseForm(WINDOW_ID id);

    /// The ids whose slots hold a form, ascending.
    std::vector<int> openIds() const;

private:
    static bool isValid(WINDOW_ID id);

    std::array<Form*, windowIdCount> _forms{};
};
