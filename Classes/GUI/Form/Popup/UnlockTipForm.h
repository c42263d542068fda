#pragma once

#include "Classes/GUI/Form/Form.h"

namespace engine
{
class Image;
class Panel;
} // namespace engine

/// Tells the player that a room, or the free house, is still locked, and what opens it. OK closes it.
class UnlockTipForm : public Form
{
public:
    /// What is locked. Any other value means the free house.
    enum Kind : int
    {
        Makeup,
        Dress,
        Camera,
        FreeHouse,
    };

    explicit UnlockTipForm(int kind) : Form(WINDOW_ID_UNLOCK_TIP), _kind(kind) {}

    /// The tip of a kind, or null.
    static UnlockTipForm* createInst(int kind);
    bool init() override;

    /// The OK button.
    void onOKButtonClicked();

private:
    engine::Image* _body = nullptr;
    engine::Panel* _backdrop = nullptr;
    int _kind;
};
