#pragma once

#include "Engine/Scene/Node.h"

/// The plain node under the HUD bar, the tools and the targets. It takes no part in the registry of forms
/// and never hears the back key.
class BaseControl : public engine::Node
{
};
