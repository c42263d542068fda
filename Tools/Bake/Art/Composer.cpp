/*
 * Copies elements out of their drawings into one piece of markup. For each element the body gets
 * copies of its ancestors around a use of its definition, while the definitions collect one copy
 * of a node for each set of colours it is met in. Writing a copy resolves its attributes, and a
 * reference among them leads back to defining its target, so whatever is needed gets pulled in
 * recursively. Faults are noted along the way and thrown at the end, so the result must be taken
 * from finish after the last add.
 */
#include "Tools/Bake/Art/Composer.h"

#include "Tools/Bake/Art/SvgRules.h"
#include "Tools/Bake/Fonts.h"
#include "Tools/Bake/Placeholders.h"

#include <fmt/core.h>

#include <sstream>

namespace bake
{

using namespace engine;

namespace
{

// What percentages are of, in a drawing that gives no size.
constexpr Size defaultPage{640, 960};

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::find(words, word) != words.end();
}

std::string_view trimmed(std::string_view text, std::string_view waste = " ")
{
    // Text that is all waste comes out empty: the prefix is capped at the size, and "not found"
    // plus one wraps round to zero.
    text.remove_prefix(std::min(text.find_first_not_of(waste), text.size()));
    return text.substr(0, text.find_last_not_of(waste) + 1);
}

void appendEscaped(std::string& out, std::string_view text)
{
    // The parser has already decoded the entities, so these characters must be encoded again; "&"
    // becomes "&#38;".
    for (const char c : text)
    {
        if (c == '&' || c == '<' || c == '>' || c == '"')
            out += fmt::format("&#{};", int(c));
        else
            out += c;
    }
}

Size pageOf(pugi::xml_node root)
{
    Rect box;
    // A viewBox that can be read as four numbers wins over the width and height, and only its size
    // is used.
    if (std::istringstream(root.attribute("viewBox").value()) >> box.origin.x >> box.origin.y >>
        box.size.width >> box.size.height)
        return box.size;
    return {root.attribute("width").as_float(defaultPage.width),
            root.attribute("height").as_float(defaultPage.height)};
}

class Composer
{
public:
    Composer(const Colors& colors, const std::string& text, const Drawings& drawings,
             const Palettes& palettes)
        : _colorways{{"", colors}}, _text(text), _drawings(drawings), _palettes(palettes)
    {}

    // Draws an element inside copies of its ancestors, which give it their place and their paint.
    void add(const Element& element)
    {
        std::string closing;
        const Scope scope = openAround(element, closing);
        _body += fmt::format("<use href=\"#{}\"/>{}", define(element, scope), closing);
    }

    std::string finish() const
    {
        // The faults are a set, so an element that is copied in several colours reports the same
        // fault once.
        throwIfAny(_faults);
        return _body.empty() ? "" : fmt::format("<defs>{}</defs>{}", _definitions, _body);
    }

private:
    // The colours at a place in the markup, under the names of the palettes that led to them.
    using Scope = const std::pair<const std::string, Colors>*;

    template <class Step>
    void attempt(const Element& element, Step&& step)
    {
        // Attempts nest, and the innermost one catches. A fault in a referenced element is
        // therefore noted at that element's own place, not at the one that refers to it.
        try
        {
            step();
        }
        catch (const ContentError& error)
        {
            _faults.insert(fmt::format("{}: {}", element.place(), error.what()));
        }
    }

    Scope openAround(const Element& element, std::string& closing)
    {
        // Recurses up to the root before writing, so the outermost tag comes first, and each level
        // puts its end tag in front of the closing text. An element in one group of a drawing gets
        // svg, g for the root, g for the group, and then "</g></g></svg>".
        const Element parent{element.drawing, element.node.parent()};
        if (parent.node.type() == pugi::node_document)
        {
            const Size page = pageOf(element.node);
            _body +=
                fmt::format(R"(<svg width="{}" height="{}" overflow="visible">)", page.width, page.height);
            closing = "</svg>";
            return &*_colorways.begin();
        }
        const Scope scope = enter(parent, openAround(parent, closing));
        const std::string_view tag = isInnerSvg(parent.node) ? "svg" : "g";
        _body += fmt::format("<{}{}>", tag, attributesOf(parent, scope, true));
        closing = fmt::format("</{}>{}", tag, closing);
        return scope;
    }

    static bool isRoot(pugi::xml_node node) { return node.parent().type() == pugi::node_document; }
    static bool isInnerSvg(pugi::xml_node node)
    {
        return std::string_view(node.name()) == "svg" && !isRoot(node);
    }

    // The colours inside an element.
    Scope enter(const Element& element, Scope outer)
    {
        const std::string names = element.node.attribute("palette").value();
        if (names.empty())
            return outer;
        // The key is the path of palette names from the outside in: "spa" around "gold" gives "
        // spa gold". Equal paths start from the same colours and share one entry, so comparing
        // pointers is enough to tell scopes apart.
        const auto inner = _colorways.try_emplace(outer->first + ' ' + names, outer->second).first;
        std::istringstream list(names);
        for (std::string name; list >> name;)
            attempt(element, [&] { _palettes.applyNamed(name, inner->second); });
        return &*inner;
    }

    // Answers the id of the element's copy in these colours. Ids are new, as two drawings may use the same.
    std::string define(const Element& element, Scope scope)
    {
        // This test has to come before the lookup, which would already find the id of a copy that
        // is still being written. It goes by the node without its colours, because a palette
        // inside a circle would make a new scope on every round and the recursion would not end.
        if (_unfinished.contains(element.node))
            throw ContentError(fmt::format("\"{}\" refers to itself", element.node.attribute("id").value()));
        const auto [known, isNew] = _ids.try_emplace({element.node, scope}, fmt::format("d{}", _ids.size()));
        if (isNew)
        {
            // The copy is built in a string of its own, since writing it may define other
            // elements, which append their finished copies to the definitions meanwhile.
            std::string markup;
            _unfinished.insert(element.node);
            write(markup, element, scope, known->second);
            _unfinished.erase(element.node);
            _definitions += markup;
        }
        return known->second;
    }

    // Only the top element of a definition gets an id. Its children are written without one, and
    // are copied again under an id of their own if something refers to them. A root becomes a
    // group.
    void write(std::string& out, const Element& element, Scope outer, const std::string& id = "")
    {
        const std::string_view tag = isRoot(element.node) ? "g" : element.node.name();
        // A definition is copied when something refers to it.
        if (id.empty() && isOneOf(tag, {"defs", "symbol", "title", "desc", "metadata"}))
            return;
        attempt(element, [&] { checkElement(tag); });

        const Scope scope = enter(element, outer);
        out += fmt::format("<{}{}{}>", tag, id.empty() ? "" : " id=\"" + id + '"',
                           attributesOf(element, scope, false));
        for (const pugi::xml_node child : element.node)
        {
            if (child.type() == pugi::node_element)
                write(out, {element.drawing, child}, scope);
            else if (isOneOf(tag, {"text", "tspan"}))
                attempt(element, [&] { appendEscaped(out, lettering(child.value())); });
        }
        out += fmt::format("</{}>", tag);
    }

    std::string lettering(const std::string& source) const
    {
        std::string words = fillPlaceholders(source, [this](const std::string& name) {
            if (name != "text" || _text.empty())
                throw ContentError("nothing is given for " + placeholder(name));
            return _text;
        });
        // Checked after filling in, so that the given text is covered as well as the drawing's
        // own.
        if (!fonts().canWrite(words))
            throw ContentError(fmt::format("the fonts lack a character of \"{}\"", trimmed(words, " \n")));
        return words;
    }

    std::string attributesOf(const Element& element, Scope scope, bool isAncestor)
    {
        std::string out;
        for (const pugi::xml_attribute attribute : element.node.attributes())
        {
            std::string_view name = attribute.name();
            if (name == "xlink:href")
                name = "href";
            // Left out are ids, which are replaced, palettes, which are already applied, and the
            // root's measures, which serve the page. An ancestor's display is dropped so that an
            // element in a hidden layer can still be drawn.
            if (isOneOf(name, {"id", "palette", "version"}) || name.starts_with("xmlns") ||
                (isAncestor && name == "display") ||
                (isRoot(element.node) && isOneOf(name, {"width", "height", "viewBox"})))
                continue;
            attempt(element, [&] {
                // Looking up a name finds the first attribute that has it, so a second one differs
                // from what is found.
                if (element.node.attribute(attribute.name()) != attribute)
                    throw ContentError(fmt::format("the attribute \"{}\" is given twice", name));
                const std::string_view value = attribute.value();
                // A fault after this leaves a half-written attribute behind, but it is also noted,
                // and finish then throws instead of answering the markup.
                out.append(" ").append(name).append("=\"");
                appendEscaped(out, name == "style" ? style(value, element, scope)
                                                   : resolve(name, value, element, scope));
                out += '"';
            });
        }
        return out;
    }

    std::string style(std::string_view declarations, const Element& element, Scope scope)
    {
        std::string out;
        std::istringstream list{std::string(trimmed(declarations, " ;"))};
        // Each round reads a name up to the colon and a value up to the semicolon, so "fill:
        // $gold; stroke: none" becomes two declarations, each resolved like an attribute.
        for (std::string name, value; std::getline(list, name, ':') && std::getline(list, value, ';');)
            out += fmt::format("{}:{};", name, resolve(trimmed(name), value, element, scope));
        return out;
    }

    // An attribute's value with its colour filled in, or its reference led to the copy.
    std::string resolve(std::string_view name, std::string_view source, const Element& element, Scope scope)
    {
        const std::string_view value = trimmed(source);
        checkAttribute(name, value);
        if (value.starts_with('$'))
        {
            // Red 255, green 128, blue 0 and alpha 255 give "#ff8000ff".
            const Color color = namedColor(value, scope->second);
            return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
        }
        if (name == "href")
            return '#' + follow(name, value, element, scope);

        constexpr std::string_view opening = "url(";
        const size_t start = value.find(opening);
        if (start == std::string_view::npos)
            return std::string(value);
        // The reference must fill the whole value: "url('#glow')" passes and may become
        // "url(#d3)", while "url(#glow) red" is refused.
        if (start != 0 || value.find(')') != value.size() - 1)
            throw ContentError(fmt::format("\"{}\" should be one url(#id) alone", value));
        return fmt::format("url(#{})",
                           follow(name, trimmed(value.substr(opening.size()), " '\")"), element, scope));
    }

    std::string follow(std::string_view attribute, std::string_view reference, const Element& from,
                       Scope scope)
    {
        const Element target = _drawings.find(std::string(reference), from.drawing->file);
        checkTarget(attribute, target.node.name());
        // The target takes the colours of the place that refers to it, not those around it in its
        // own drawing, so one shape can serve in many colours.
        return define(target, scope);
    }

    // Scopes point into this map, whose entries stay where they are when others are added.
    std::map<std::string, Colors> _colorways;
    const std::string& _text;
    const Drawings& _drawings;
    const Palettes& _palettes;
    std::map<std::pair<pugi::xml_node, Scope>, std::string> _ids;
    std::set<pugi::xml_node> _unfinished;
    std::string _definitions;
    std::string _body;
    std::set<std::string> _faults;
};

} // namespace

// Elements are drawn in the order given, so later ones cover earlier ones. An empty list gives an
// empty string.
std::string compose(const std::vector<Element>& elements, const Colors& colors, const std::string& text,
                    const Drawings& drawings, const Palettes& palettes)
{
    Composer composer(colors, text, drawings, palettes);
    for (const Element& element : elements)
        composer.add(element);
    return composer.finish();
}

} // namespace bake
