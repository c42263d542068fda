#pragma once

#include "Classes/GUI/Form/Dialog/AlertHandler.h"

#include <string>

/// An OK box on the running scene, with the text stored under `textId` in the message-box configuration.
void showMessageBoxID(const std::string& textId);
/// A box of the given kind with that text; the pressed button is reported to `handler`.
void showMessageBoxID(const std::string& textId, const AlertHandler& handler, MT_TYPE type);
