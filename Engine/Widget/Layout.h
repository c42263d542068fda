#pragma once

#include "Engine/Animation/Timeline.h"
#include "Engine/Widget/NodePlan.h"

namespace engine
{

/// What a layout file says: a tree of nodes, and timelines that move them. See docs/layouts.md.
class Layout : public Ref
{
public:
    /// Needs no running engine. Throws `ContentError`.
    static Ptr<Layout> parse(const std::string& text);
    explicit Layout(const Json& file);

    /// The assets that it names.
    const std::set<std::string>& files() const { return _files; }
    const NodePlan& root() const { return _root; }
    /// Null when it has none.
    const TimelineSet* timelines() const { return _timelines.get(); }

private:
    void checkTargets(const Json& timelines) const;

    std::set<std::string> _files;
    NodePlan _root;
    Ptr<TimelineSet> _timelines;
};

/// Builds the nodes of a layout file. A bad file is reported and gives an empty stand-in, never null.
Node* loadLayout(const std::string& file);

/// A new timeline with the animations of a layout file, for a node to run. Never null.
Timeline* loadTimeline(const std::string& file);

} // namespace engine
