#pragma once

#include "Classes/GUI/Form/Dialog/AlertHandler.h"

#include <map>
#include <string>

/// How a replaced word of a message is written: for now, only the words that take its place.
struct FontStyle
{
    std::string text;
};

/// Replacements for words of a message: each key found in the text gives way to its style's words.
using MessageParams = std::map<std::string, FontStyle>;

/// A request for a message box. The box copies the handler, which need only outlive the request.
struct MessageBoxArg
{
    explicit MessageBoxArg(const AlertHandler& handler) : handler(&handler) {}

    std::string text;
    const AlertHandler* handler;
    MT_TYPE type = MT_TYPE_OK;
    MessageParams params;
};

/// An OK box on the running scene showing `text`, which calls nothing.
void showMessageBox(const std::string& text);
/// A box of the given kind showing `text`; the pressed button is reported to `handler`.
void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type);
/// An OK box on the running scene, with the text stored under `textId` in the message-box configuration.
void showMessageBoxID(const std::string& textId);
/// A box of the given kind with that text; the pressed button is reported to `handler`.
void showMessageBoxID(const std::string& textId, const AlertHandler& handler, MT_TYPE type);

/// The same, with words of the text replaced.
void showMessageBox(const std::string& text, const MessageParams& params);
void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type,
                    const MessageParams& params);
void showMessageBoxID(const std::string& textId, const MessageParams& params);
void showMessageBoxID(const std::string& textId, const AlertHandler& handler, MT_TYPE type,
                      const MessageParams& params);

/// The text stored under `textId`; empty, with an error logged, when the configuration lacks it.
std::string getMessageStringID(const std::string& textId);
std::string getMessageStringID(const std::string& textId, const MessageParams& params);
/// `text` with every key of `params` replaced by its words.
std::string getMessageString(const std::string& text, const MessageParams& params);
