#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/GUI/WindowId.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <vector>

class Form;

/// The forms that exist, by id: how screens find each other, and how the factory opens each kind once.
/// A slot does not own its forms: a form enters it when it is built and leaves it when it is destroyed.
/// Several forms may share an id, as the message boxes do; the slot answers the newest that still exists.
class UIManager : public kiv::Singleton<UIManager, engine::Ref>
{
public:
    /// Puts a form in the slot of `id`, in front of any there, and answers it; null for no id.
    Form* createForm(WINDOW_ID id, Form* form);
    /// The newest form under `id`, or null.
    Form* findForm(WINDOW_ID id) const;
    /// Takes one form out of the slot of `id`; those that were there before it are found again.
    void releaseForm(WINDOW_ID id, const Form* form);
    /// Empties the slot of `id`.
    void releaseForm(WINDOW_ID id);

    /// The ids whose slots hold a form, ascending.
    std::vector<int> openIds() const;

private:
    static bool isValid(WINDOW_ID id);

    std::array<std::vector<Form*>, windowIdCount> _forms;
};
