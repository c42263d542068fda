#pragma once

#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Walk.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Widget.h"
#include "Tests/GameSupport/GameTest.h"

namespace tests
{

/// The real game, launched on `save` and put straight into the hub.
class HubTest : public GameTest
{
protected:
    /// Launches, and enters the hub as coming back from a room, or after the start tap.
    void enterHub(bool afterStartTap = false)
    {
        launch();
        enterAgain(afterStartTap);
    }

    /// Enters the hub again in the same run, through the home scene.
    void enterAgain(bool afterStartTap = false)
    {
        SceneManager::instance()->onStatusChanged(ESceneID_Home);
        game->step();
        player().setStaris(afterStartTap);
        SceneManager::instance()->onStatusChanged(ESceneID_Select);
        game->step();
    }

    SelectForm* hub() const
    {
        return static_cast<SelectForm*>(UIManager::instance()->findForm(WINDOW_ID_SELECT));
    }
    bool isOpen(WINDOW_ID id) const { return UIManager::instance()->findForm(id) != nullptr; }

    template <class T = engine::Node>
    T* node(std::string_view name) const
    {
        return hub()->getRootNode()->findBelow<T>(name);
    }
    /// Whether a picture of the hub shows that file.
    bool shows(std::string_view name, const std::string& file) const
    {
        return node<engine::Image>(name)->picture().texture() == engine::loadTexture(file);
    }

    /// Touches the middle of a node of the hub, as a finger would.
    void tap(std::string_view name) { game->tap(node(name)->worldBox().center()); }

    /// The rooms whose picture has the visiting girl on it.
    std::vector<std::string> roomsWithGirl() const
    {
        std::vector<std::string> rooms;
        for (const char* room : {"Image_spa", "Image_makeup", "Image_dresseup", "Image_photo"})
        {
            if (node(room)->findByTag<engine::Node>(girlTag))
                rooms.push_back(room);
        }
        return rooms;
    }

    /// The boxes of what can be touched below a node, by name, front to back.
    static std::vector<std::pair<std::string, engine::Rect>> touchablesBelow(engine::Node* root)
    {
        std::vector<std::pair<std::string, engine::Rect>> found;
        for (engine::Node* node : engine::frontToBack({&root, 1}))
        {
            auto* widget = dynamic_cast<engine::Widget*>(node);
            if (widget && widget->isTouchable() && widget->isShown())
                found.emplace_back(node->name(), node->worldBox());
        }
        return found;
    }

    static constexpr int girlTag = 77777;
    static constexpr int lockedCurtainTag = 10;
};

} // namespace tests
