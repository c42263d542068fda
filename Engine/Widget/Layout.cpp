/*
 * Reads a layout's JSON into a node plan and timelines, and makes live nodes or a timeline from
 * the loaded result. Both loaders go through the same content loader with `Layout::parse`, and
 * either one copes with a null layout.
 */
#include "Engine/Widget/Layout.h"

#include "Engine/Core/Content.h"
#include "Engine/Core/Director.h"

#include <algorithm>

namespace engine
{

Ptr<Layout> Layout::parse(const std::string& text)
{
    return make<Layout>(Json::parse(text));
}

// `_root` adds to `_files` while it is being made, so `_files` must stay declared before it.
Layout::Layout(const Json& file) : _root(file["root"], _files)
{
    file.allowOnly({"root", "timelines"});
    if (!file.has("timelines"))
        return;
    _timelines = TimelineSet::parse(file["timelines"]);
    checkTargets(file["timelines"]);
}

// A running timeline passes over tracks that match nothing, so a misspelt name must be caught here.
void Layout::checkTargets(const Json& timelines) const
{
    std::vector<std::string> paths;
    _root.collectPaths("", paths);
    for (const std::string& target : _timelines->targets())
    {
        // The slash makes whole names match: "ok" fits "/Panel/ok" but not "/Panel/book".
        if (std::ranges::none_of(paths,
                                 [&](const std::string& path) { return path.ends_with('/' + target); }))
            timelines.fail("the layout has no node \"" + target + "\"");
    }
}

Node* loadLayout(const std::string& file)
{
    const Layout* layout = loadContent<Layout>(file, Layout::parse);
    const Ptr<Node> root = layout ? layout->root().build(director().windowSize()) : make<Node>();
    if (!layout)
        root->markAsStandIn();
    // So that an error about a missing node names the file.
    if (root->name().empty())
        root->setName(file);
    // The local `Ptr` lets go at the return, so the node needs another holder by then.
    keepForFrame(root);
    return root.get();
}

Timeline* loadTimeline(const std::string& file)
{
    const Layout* layout = loadContent<Layout>(file, Layout::parse);
    if (layout && !layout->timelines())
        files().reportBad(file, "it has no timelines");
    return create<Timeline>(layout ? layout->timelines() : nullptr);
}

} // namespace engine
