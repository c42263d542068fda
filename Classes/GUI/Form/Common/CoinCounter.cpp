/*
 * Loads the counter's layout onto a screen and hands back its parts, first removing what stood
 * under the same tag, so that a repeated payout does not pile up counters.
 */
#include "Classes/GUI/Form/Common/CoinCounter.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr const char* counterLayout = "jiesuan_lucky.csb";

} // namespace

CoinCounter CoinCounter::addTo(Node* screen, int zOrder, int tag)
{
    screen->removeChildByTag(tag);
    Node* root = loadLayout(counterLayout);
    screen->addChild(root, zOrder, tag);
    auto* panel = root->child<Panel>("Panel_count");
    panel->setPosition(panel->position() * Vec2(KIV_SCALE_X, KIV_SCALE_Y));
    panel->setVisible(false);
    return {root, panel, panel->below<AtlasLabel>("AtlasLabel_count")};
}
