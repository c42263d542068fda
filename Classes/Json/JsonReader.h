#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"

#include <rapidjson/fwd.h>

#include <map>
#include <memory>
#include <string>

/// Parses each JSON file once and keeps it, under its path as the caller spelt it.
class JsonReader : public kiv::Singleton<JsonReader>
{
public:
    JsonReader();
    ~JsonReader() override;

    /// The root of a file, good until it is purged. A file that is missing or does not parse is reported and
    /// reads as an empty array.
    const rapidjson::Value& open(const std::string& path);
    /// The path that a root was opened under, for messages.
    std::string pathOf(const rapidjson::Value& root) const;
    /// Forgets a file; false when it was not kept.
    bool purge(const std::string& path);
    /// Forgets every file.
    void purgeAll();

private:
    std::map<std::string, std::unique_ptr<rapidjson::Document>> _documents;
};
