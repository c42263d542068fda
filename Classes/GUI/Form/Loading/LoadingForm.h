#pragma once

#include "Classes/GUI/Form/Form.h"

/// The screen between the hub and the play scene: it plays for a few seconds, then leads into the room.
/// It does not hear the back key.
class LoadingForm : public Form
{
public:
    /// How long it shows.
    static constexpr float showTime = 3.0f;

    /// A new screen, handed to the engine, or null.
    static LoadingForm* createInst();

    LoadingForm();
    ~LoadingForm() override;

    bool init() override;

    /// Goes, and asks for the play scene.
    void updateComplete(float dt);
};
