#pragma once

#include "Engine/Core/ContentError.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace tests
{

/// A malformed text, and a part of what a parser should say about it.
struct Refusal
{
    std::string text;
    std::string reason;
};

/// Expects `parse` to refuse each text for its reason.
inline void expectRefusals(const std::function<void(const std::string&)>& parse,
                           const std::vector<Refusal>& cases)
{
    for (const Refusal& each : cases)
    {
        EXPECT_THAT([&] { parse(each.text); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(each.reason)))
            << each.text;
    }
}

} // namespace tests
