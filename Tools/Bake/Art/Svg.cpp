/*
 * Draws and measures SVG markup with librsvg and cairo. `drawSvg` and `measureSvg` both pass their
 * fragment to `load`, which wraps it in a document with the view they ask for. Drawing goes to a
 * cairo surface, from which `pixelsOf` copies the wanted part into a `Raster`. Errors of the
 * libraries become `ContentError`.
 */
#include "Tools/Bake/Art/Svg.h"

#include "Engine/Core/ContentError.h"
#include "Tools/Bake/Fonts.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>

namespace bake
{

using namespace engine;

namespace
{

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A filter sees only what is on the surface, so a blur would fade towards an edge that cuts through it.
constexpr int filterBleed = 32;

[[noreturn]] void fail(GError* error)
{
    // The error is owned here and freed once its message has been copied into the exception.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw ContentError(fmt::format("cannot be drawn: {}", g_strchomp(error->message)));
}

Handle load(const std::string& markup, const Rect& view)
{
    // Without "none" a view of other proportions than the target would be centred with gaps.
    // Filters would work in linear RGB by default, which gives other colours than sRGB.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
        R"(xml:lang="en" font-family="{}" color-interpolation-filters="sRGB">{}</svg>)",
        view.minX(), view.minY(), view.size.width, view.size.height, textFamily, markup);
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle)
        fail(error);
    return handle;
}

Raster pixelsOf(cairo_surface_t* surface, const PixelBox& box)
{
    // Cairo may still hold back drawing, so it has to be flushed before the memory is read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows may be padded, so the step between them is asked for and not worked out from the width.
    const size_t stride = cairo_image_surface_get_stride(surface);
    Raster raster(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
    {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (box.y + y) * stride) + box.x;
        for (int x = 0; x < box.width; ++x)
        {
            // Cairo keeps a pixel as one number with alpha in the top byte, so shifts work in
            // either byte order: 0x80400000 is alpha 128 and red 64. Alpha is already multiplied
            // in, as `Raster` wants it.
            const std::uint32_t argb = row[x];
            raster.at(x, y) = {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                               std::uint8_t(argb >> 24)};
        }
    }
    return raster;
}

Rect toRect(const RsvgRectangle& box)
{
    return {float(box.x), float(box.y), float(box.width), float(box.height)};
}

} // namespace

Raster drawSvg(const std::string& markup, const Rect& view, int width, int height)
{
    const int bleed = markup.find("<filter") == std::string::npos ? 0 : filterBleed;
    // The bleed is turned from pixels into units of the view, so the picture keeps its scale. A
    // view 100 wide drawn 200 pixels wide grows by 32 * 100 / 200 = 16 units on each side.
    const Handle handle = load(markup, grown(view, float(bleed) * view.size.width / float(width)));
    const RsvgRectangle all{0, 0, double(width + 2 * bleed), double(height + 2 * bleed)};
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(all.width), int(all.height)),
                          cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    // A context made for a failed surface takes over its error, so this one check covers both.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS)
        throw ContentError(fmt::format("cannot be drawn: {}", cairo_status_to_string(status)));

    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), context.get(), &all, &error))
        fail(error);
    // Cuts the bleed off again.
    return pixelsOf(surface.get(), {bleed, bleed, width, height});
}

SvgExtent measureSvg(const std::string& markup)
{
    // What lies outside the view is measured too, so the smallest will do.
    const RsvgRectangle view{0, 0, 1, 1};
    // View and viewport are the same square, so the boxes come out in the markup's own units.
    const Handle handle = load(markup, toRect(view));
    RsvgRectangle withStrokes{};
    RsvgRectangle shapes{};
    GError* error = nullptr;
    // A null id measures the whole document. The first box includes strokes, the second does not,
    // and the result lists them the other way round.
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &view, &withStrokes, &shapes, &error))
        fail(error);
    return {toRect(shapes), toRect(withStrokes)};
}

Rect grown(const Rect& box, float margin)
{
    // The origin moves by one margin and the size grows by two: a width of 10 with a margin of 2
    // becomes 14.
    return {box.origin - margin, {box.size.width + 2 * margin, box.size.height + 2 * margin}};
}

std::string svgLibraryVersions()
{
    // These are the versions of the libraries in use at run time, not of the headers compiled
    // against.
    return fmt::format("{}.{}.{} {} ", rsvg_major_version, rsvg_minor_version, rsvg_micro_version,
                       cairo_version_string());
}

} // namespace bake
