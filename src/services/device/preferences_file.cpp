/*
 * Turns the store into checksummed JSON and back, and keeps it on disk as a main file and a spare.
 * Save replaces the main file first and the spare second; Load tries them in the same order and
 * renames one that fails to decode. File's constructor takes the folder's lock, so both happen
 * under it.
 */
#include "services/device/preferences_file.h"

#include <boost/crc.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Korvan::Preferences {
namespace {

// In the order of Value's alternatives.
constexpr const char* kSections[] = {"integers", "floats", "texts"};

Json ToStored(int value) { return value; }
// As text, since JSON has no infinities.
Json ToStored(float value) { return fmt::format("{}", value); }
Json ToStored(const std::string& value) { return value; }

// Covers the compact dump of the sections, not the file's bytes, so indentation doesn't matter.
// Decode dumps what it parsed, which must give the same text again.
std::uint32_t Checksum(const Json& sections) {
  const std::string text = sections.Dump();
  boost::crc_32_type crc;
  crc.process_bytes(text.data(), text.size());
  return crc.checksum();
}

Files::Lock LockFolder(const std::string& folder) {
  Files::MakeFolder(folder);
  if (auto lock = Files::Lock::Take(folder + "/lock")) return std::move(*lock);
  throw std::runtime_error(fmt::format(
      "the profile in {} is in use by another game; choose a different one with --profile", folder));
}

std::string SetAside(const std::string& path) {
  // Takes the first free number, so earlier damaged files are kept: with .damaged-1 there, this
  // one becomes .damaged-2.
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.damaged-{}", path, number);
    if (std::filesystem::exists(aside)) continue;
    std::filesystem::rename(path, aside);
    return aside;
  }
}

// A missing file and a damaged one both give nothing, but only the damaged one is entered in
// `damage`. Exceptions other than DataError pass through.
std::optional<Values> ReadIfSound(const std::string& path, Damage& damage) {
  const auto text = Files::Read(path);
  if (!text) return std::nullopt;
  try {
    return Decode(*text);
  } catch (const DataError& error) {
    damage.setAside.push_back(SetAside(path));
    Log::Alert(Log::Level::Warning, "The save file {} is damaged ({}). It has been set aside as {}.", path,
               error.what(), damage.setAside.back());
    return std::nullopt;
  }
}

}  // namespace

std::string Encode(const Values& values) {
  Json sections;
  // All sections are made up front, so that an empty store still has the three maps that Decode
  // walks through.
  for (const char* name : kSections) sections.Set(name, Json::Map{});
  for (const auto& [key, value] : values) {
    Json stored = std::visit([](const auto& held) { return ToStored(held); }, value);
    sections.AsMap().At(kSections[value.index()]).AsMap().Append(key, std::move(stored));
  }
  return Json(Json::Map{{"checksum", Checksum(sections)}, {"values", sections}}).DumpIndented() + '\n';
}

Values Decode(std::string_view text) {
  const Json document = Json::Parse(text);
  const Json& sections = document["values"];
  Values values;
  for (const auto& [key, value] : sections[kSections[0]].AsMap())
    values[key] = static_cast<int>(value.AsInt());
  for (const auto& [key, value] : sections[kSections[1]].AsMap()) {
    // Reads back what ToStored wrote, infinities included: "0.1" gives 0.1f and "inf" gives
    // infinity.
    values[key] = std::strtof(value.AsString().c_str(), nullptr);
  }
  for (const auto& [key, value] : sections[kSections[2]].AsMap()) values[key] = value.AsString();
  // Checked last, but before a single value reaches the caller.
  if (document["checksum"].AsInt() != Checksum(sections)) throw DataError("its checksum is wrong");
  return values;
}

File::File(const std::string& folder)
    : path(folder + "/preferences.json"),
      sparePath(folder + "/preferences.spare.json"),
      lock(LockFolder(folder)) {}

Values File::Load(Damage& damage) const {
  damage = {};
  if (auto values = ReadIfSound(path, damage)) return *values;
  const auto spare = ReadIfSound(sparePath, damage);
  // Neither file could be used, as on a first start: the store begins empty.
  if (!spare) return {};
  Log::Alert(Log::Level::Warning, "The last good copy of the save, {}, is used.", sparePath);
  // The main file is missing or renamed by now, so it is written anew from the spare. `recovered`
  // is also set when the main file was merely missing; setAside is then empty.
  Files::Replace(path, Encode(*spare));
  damage.recovered = true;
  return *spare;
}

void File::Save(const Values& values) const {
  const std::string text = Encode(values);
  // The spare still holds the previous save while this one is being written.
  Files::Replace(path, text);
  // Not worth a second wait for the disk: if a power cut spoils the spare, the file itself is sound.
  Files::Replace(sparePath, text, Files::Sync::No);
}

}  // namespace Korvan::Preferences
