#pragma once

#include "Engine/Scene/Layer.h"

class SelectForm;

/// The scene of the house hub, which holds the hub screen.
class SelectScene : public engine::Scene
{
public:
    /// Starts the music of the house.
    SelectScene();
    /// Lets go of the pictures that only the hub showed.
    ~SelectScene() override;

    /// Puts up the hub screen.
    bool init() override;
    /// The hub screen; null before `init`.
    SelectForm* getSelectForm() const { return _form.get(); }

private:
    engine::Weak<SelectForm> _form;
};
