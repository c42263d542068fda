/*
 * Turns the entries of a manifest into jobs that work in stages. Making a job checks the names and
 * lists the outputs. Calling the job's function builds the artworks and answers a recipe: a text
 * that describes them, and a second function that paints, packs and encodes. The files from that
 * second function come in the order of the job's outputs, so both lists have to change together.
 */
#include "Tools/Bake/Art/ArtJobs.h"

#include "Tools/Bake/Art/Packing.h"

#include <fmt/core.h>

namespace bake
{

using namespace engine;

namespace
{

// A frame of a sheet or a cell of an atlas.
struct Part
{
    std::string name;
    Artwork artwork;
};

std::vector<std::string> pictureNames(const std::string& name, bool dense)
{
    if (!name.ends_with(".png"))
        throw ContentError("the name of a picture ends in \".png\"");
    return dense ? std::vector{name, withExtension(name, "") + "@2x.png"} : std::vector{name};
}

std::vector<std::string> pictureFiles(const Raster& raster, bool dense)
{
    std::vector files{raster.halved().toPng()};
    if (dense)
        files.push_back(raster.toPng());
    return files;
}

// Goes on after a part that fails, so that the faults of all are thrown together.
template <class Named, class Step>
void forEachPart(const std::vector<Named>& parts, Step&& step)
{
    Problems problems;
    for (const Named& part : parts)
        problems.attempt({fmt::format("\"{}\"", part.name)}, [&] { step(part); });
    const std::vector<std::string> lines = problems.lines();
    throwIfAny({lines.begin(), lines.end()});
}

// Runs when the job's function is called, not while planning, so a fault in one artwork shows up
// only then, along with those of the other parts.
std::vector<Part> partsOf(const std::vector<Variant>& variants, const ArtJobs& jobs)
{
    std::vector<Part> parts;
    forEachPart(variants, [&](const Variant& variant) {
        parts.push_back({variant.name, jobs.studio->artworkFor(variant, jobs.manifest)});
    });
    return parts;
}

std::string describe(const std::vector<Part>& parts)
{
    std::string text;
    for (const Part& part : parts)
        text += part.name + part.artwork.describe();
    return text;
}

std::vector<std::string> sheetFiles(const std::vector<Part>& frames, const std::string& texture, bool dense)
{
    std::map<std::string, Raster> pictures;
    // The map sorts the frames by name, whatever their order in the manifest. It would drop a
    // second frame of the same name, but the job has refused those beforehand. If a frame fails,
    // nothing is packed.
    forEachPart(frames, [&](const Part& frame) { pictures.emplace(frame.name, frame.artwork.paint()); });
    const PackedSheet sheet = packSheet(pictures);
    std::vector<std::string> files = pictureFiles(sheet.texture, dense);
    files.push_back(sheet.toPropertyList(texture));
    return files;
}

std::vector<std::string> atlasFiles(const std::vector<Part>& cells, bool dense)
{
    std::vector<Raster> pictures;
    // Unlike the map of a sheet, the vector keeps the cells in the order given.
    forEachPart(cells, [&](const Part& cell) { pictures.push_back(cell.artwork.paint()); });
    return pictureFiles(packRow(pictures), dense);
}

} // namespace

Job ArtJobs::picture(const Variant& picture) const
{
    const bool dense = picture.settings.dense;
    // The function may run after this object is gone, so it holds a copy, whose pointer keeps the
    // studio alive.
    return {{manifest, picture.name}, pictureNames(picture.name, dense), [*this, picture, dense] {
                const Artwork artwork = studio->artworkFor(picture, manifest);
                return Recipe{artwork.describe(),
                              [artwork, dense] { return pictureFiles(artwork.paint(), dense); }};
            }};
}

Job ArtJobs::sheet(const Variant& sheet, const std::vector<Variant>& frames) const
{
    if (!sheet.name.ends_with(".plist") && !sheet.name.ends_with(".atlas"))
        throw ContentError("the name of a sheet ends in \".plist\" or \".atlas\"");
    if (frames.empty())
        throw ContentError("the sheet has no frames");

    const bool dense = sheet.settings.dense;
    const std::string texture = withExtension(sheet.name, ".png");
    Job job{{manifest, sheet.name}, pictureNames(texture, dense), [*this, frames, texture, dense] {
                const std::vector<Part> parts = partsOf(frames, *this);
                // The leading word keeps a sheet and an atlas of equal parts from having the same
                // description.
                return Recipe{"sheet" + describe(parts), [=] { return sheetFiles(parts, texture, dense); }};
            }};
    job.outputs.push_back(sheet.name);
    forEachPart(frames, [&](const Variant& frame) {
        if (!job.frames.insert(frame.name).second)
            throw ContentError("the sheet has this frame twice");
    });
    return job;
}

Job ArtJobs::atlas(const Variant& atlas, const std::vector<Variant>& cells) const
{
    const bool dense = atlas.settings.dense;
    return {{manifest, atlas.name}, pictureNames(atlas.name, dense), [*this, cells, dense] {
                const std::vector<Part> parts = partsOf(cells, *this);
                return Recipe{"atlas" + describe(parts), [=] { return atlasFiles(parts, dense); }};
            }};
}

} // namespace bake
