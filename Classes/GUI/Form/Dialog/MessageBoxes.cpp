/*
 * Brings the message-box calls together in one overload of `showMessageBox`, which replaces words
 * in the text, packs a `MessageBoxArg` and hands it to `UIFactory`. The calls by id first look the
 * text up in the configuration, and end there when it is missing. Calls without a handler pass an
 * empty one and ask for the OK kind.
 */
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"

#include "Classes/GUI/UIFactory.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Engine/Core/Log.h"

#include <rapidjson/document.h>

#include <optional>

namespace
{

std::optional<std::string> storedMessage(const std::string& textId)
{
    const rapidjson::Value& messages = ConfigDataCenter::instance()->messageBox();
    const auto found = messages.FindMember(textId.c_str());
    // An entry that is not a string counts as missing, since reading it as one would break
    // rapidjson's precondition.
    if (found == messages.MemberEnd() || !found->value.IsString())
    {
        engine::logError("res/Config/messageBox.json: there is no message \"{}\"", textId);
        return std::nullopt;
    }
    return std::string(found->value.GetString(), found->value.GetStringLength());
}

} // namespace

std::string getMessageString(const std::string& text, const MessageParams& params)
{
    std::string result = text;
    for (const auto& [word, style] : params)
    {
        // An empty key is found at every position, so the loop below would never end.
        if (word.empty())
            continue;
        // The search resumes behind the inserted words, so a replacement may contain its own key:
        // "coin" to "coins" turns "1 coin" into "1 coins" and stops. Keys are applied in the map's
        // sorted order, each on the result of the one before, so A to B and B to C turn "A" into
        // "C".
        for (size_t at = result.find(word); at != std::string::npos;
             at = result.find(word, at + style.text.size()))
            result.replace(at, word.size(), style.text);
    }
    return result;
}

std::string getMessageStringID(const std::string& textId)
{
    return storedMessage(textId).value_or("");
}

std::string getMessageStringID(const std::string& textId, const MessageParams& params)
{
    return getMessageString(getMessageStringID(textId), params);
}

void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type,
                    const MessageParams& params)
{
    // The request only points at the handler. The overloads below pass a temporary one, which
    // lives until this whole call has returned, and so does the request.
    MessageBoxArg arg(handler);
    arg.text = getMessageString(text, params);
    arg.type = type;
    arg.params = params;
    UIFactory::instance()->showMessgeBox(arg);
}

void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type)
{
    showMessageBox(text, handler, type, {});
}

void showMessageBox(const std::string& text, const MessageParams& params)
{
    showMessageBox(text, AlertHandler(), MT_TYPE_OK, params);
}

void showMessageBox(const std::string& text)
{
    showMessageBox(text, AlertHandler(), MT_TYPE_OK, {});
}

// A box whose text is missing would be an empty card: it is not shown at all, and its handler is never
// called.
void showMessageBoxID(const std::string& textId, const AlertHandler& handler, MT_TYPE type,
                      const MessageParams& params)
{
    // The replacements are left to `showMessageBox`; applying them here too would replace words
    // twice.
    if (const std::optional<std::string> text = storedMessage(textId))
        showMessageBox(*text, handler, type, params);
}

void showMessageBoxID(const std::string& textId, const AlertHandler& handler, MT_TYPE type)
{
    showMessageBoxID(textId, handler, type, {});
}

void showMessageBoxID(const std::string& textId, const MessageParams& params)
{
    showMessageBoxID(textId, AlertHandler(), MT_TYPE_OK, params);
}

void showMessageBoxID(const std::string& textId)
{
    showMessageBoxID(textId, AlertHandler(), MT_TYPE_OK, {});
}
