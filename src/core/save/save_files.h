#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/save/record_io.h"
#include "engine/platform/files.h"

namespace squeeze {

// The save files of the data folder, "<name>.sav", each one record on one line of JSON. Every file of the
// game is read and written here, so that all of them fail the same way: a file that cannot be read is
// reported and kept, and a write either lands whole or leaves the old files.
class SaveFiles {
 public:
  // The files of the combined save object, in its order.
  static constexpr std::array<std::string_view, 8> kGameFiles{
      "save0",       "save_maingame_data", "save_delivery", "save_juice",
      "save_monkey", "save_poun",          "save_sphinx",   "save_cash_data"};
  // Settings of the device, never sent anywhere.
  static constexpr std::string_view kAppFile = "save_app_data";

  static Path PathOf(std::string_view name);
  // Finishes or undoes a save that the last run did not live to end. The first look at a data folder does it.
  static void FinishInterruptedSave();
  static bool Exists(std::string_view name);

  enum class ReadResult { Read, Missing, Bad };
  // Replaces the record only when the whole file reads. A bad file is reported, kept as it is, and copied
  // beside itself as "<name>.sav.bad", which nothing overwrites but the next bad file of that name.
  template <Record R>
  static ReadResult Read(std::string_view name, R& record) {
    return ReadWith(name, [&](const Json& json) { return RecordFromJson(json, record); });
  }
  template <Record R>
  static FileText Text(std::string_view name, const R& record) {
    return {PathOf(name), RecordText(record)};
  }
  // All of them or none, with the failure reported.
  static bool Write(std::span<const FileText> files);
  static bool Write(const FileText& file) { return Write(std::span(&file, 1)); }
  static void Delete(std::string_view name);
  // Copies every save file there is into a new folder under "backup/" of the data folder, named by the
  // time, before something writes over them. Nothing, when there are none or the copy fails (reported).
  static std::optional<Path> BackUp();

  // A file of this run was unreadable. Until it is dealt with, nothing of the set goes to the server, which
  // may still hold the good copy.
  static bool HasBadFile() { return !_badFiles.empty(); }
  static bool IsBad(std::string_view name);
  static void ForgetBadFile(std::string_view name);

  // Beside the log, for tests. The player hears of a bad file where it matters: an unplayable "save0" stops
  // at the loading screen's popup, and a set with a bad file is restored from the server only after its
  // files are kept and the player is told.
  static inline std::function<void(std::string_view name, const std::string& fault)> onBadFile;
  static inline std::function<void()> onWriteFailed;

 private:
  using Apply = std::function<std::optional<std::string>(const Json&)>;
  static ReadResult ReadWith(std::string_view name, const Apply& apply);

  static inline std::vector<std::string> _badFiles;
};

}  // namespace squeeze
