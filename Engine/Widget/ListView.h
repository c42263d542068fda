#pragma once

#include "Engine/Widget/ScrollView.h"

namespace engine
{

/// A scroll view that keeps its children one under another, from the top and against its left edge.
class ListView : public ScrollView
{
public:
    /// Adds a row at the end.
    void append(Node* row);
    void onEnter() override;

protected:
    void update(float seconds) override;
    Ptr<Node> copyAlone() const override { return make<ListView>(*this); }

private:
    void arrange();
};

} // namespace engine
